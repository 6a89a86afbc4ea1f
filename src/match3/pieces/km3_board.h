// KM3Board: the single-player board. It takes its start cards from the deck and announces every placement.
#pragma once

#include "match3/pieces/km3_cell.h"
#include "table/board/board.h"

namespace kelvor::KelvorMatch3 {

class KM3Deck;

class KM3Board : public table::Board {
 public:
  // After the caller of SetCard has been called back.
  Event<KM3Cell&> _OnCardPlacedObservers;

  // Both call back when the last cell or card has grown in.
  void CreateCells(Action finishCallback);
  void InitBoardWith4Cards(KM3Deck& deck, Action finishCallback);

 private:
  void CompletePlacement(table::Cell& cell, const Action& finishCallback) override;
  void OnEdgeCellAdded(const table::Cell& cell) override;
};

}  // namespace kelvor::KelvorMatch3
