// The parts of the single-player scene.
#pragma once

#include "app/scenes/table/table_look.h"
#include "match3/game/km3_game_play_loop.h"
#include "match3/ui/km3_ui_manager.h"

namespace kelvor::scenes {

// The hints, the assist switch and the tutorial's texts. The loop's other fields are set already.
void AddMatch3Guidance(Node& area, const TableLook& look, KelvorMatch3::KM3GamePlayLoop& loop);
// The layers other than the game's: lobby, matchmaking view and store.
void AddMatch3SideLayers(Node& root, KelvorMatch3::KM3UIManager& ui);

}  // namespace kelvor::scenes
