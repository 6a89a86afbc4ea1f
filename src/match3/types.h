// The single-player game's names for what it shares with the other games at the table.
#pragma once

#include "table/cards/card_visual_extended.h"
#include "table/cards/playing_card.h"
#include "table/seat/seat.h"
#include "table/ui/cues.h"
#include "table/ui/game_save_data.h"
#include "table/ui/mask.h"
#include "table/ui/table_ui.h"

namespace kelvor::KelvorMatch3 {

using KM3Card = table::PlayingCard;
using KM3CardData = table::CardData;
using KM3Mask = table::Mask;
using KM3SoundUtility = table::Cues;

using table::CardHolderAlignment;
using table::CardVisualBackState_Ext;
using table::CardVisualExtended;
using table::DIRECTION;
using table::GameSaveData;
using table::M3_CELLS;
using table::MatchBonus;
using table::Matches;
using table::Move;
using table::NotifyType;

}  // namespace kelvor::KelvorMatch3
