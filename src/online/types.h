// The online match's names for what it shares with the other games at the table.
#pragma once

#include "table/board/board.h"
#include "table/board/line_rules.h"
#include "table/cards/card_visual_extended.h"
#include "table/seat/seat.h"
#include "table/ui/cues.h"
#include "table/ui/game_save_data.h"
#include "table/ui/mask.h"
#include "table/ui/table_ui.h"

namespace kelvor::KelvorMatch3MP {

using KM3MPCardData = table::CardData;
using KM3MPMask = table::Mask;
using KM3MPSoundUtility = table::Cues;
using KM3MPUtility = table::LineRules;
using table::CardHolderAlignment;
using table::CardVisualBackState_Ext;
using table::CardVisualExtended;
using table::DIRECTION;
using table::GameSaveData;
using table::M3_CELLS;
using table::MatchBonus;
using table::Matches;
using table::NotifyType;

}  // namespace kelvor::KelvorMatch3MP
