// A move as the players see it: the card lands and turns over, each counted line lights up, the bonus
// follows.
#pragma once

#include "table/board/board.h"
#include "table/ui/table_ui.h"

namespace kelvor::table {

struct MoveShow {
  // Usually the seat; it also starts the routine.
  Owner owner;
  Ref<Board> board;
  Ref<TableUI> ui;
  Move move;
  // The multi-line bonus of the player at this device is cheered.
  bool isLocalPlayer = false;
  // Told the points of each line, and the bonus, once they have been shown. Optional.
  std::function<void(int)> scored;
};

// The whole of it, for a card that has left its hand.
Routine PlaceAndScore(MoveShow show);
// Only the lines and the bonus of a card that lies on its cell. Throws "Game Aborting!" without board or
// move.
Routine CheckForScore(MoveShow show);

}  // namespace kelvor::table
