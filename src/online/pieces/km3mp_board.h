// KM3MPBoard: the online board. It shows what the server has dealt, and can give a card back.
#pragma once

#include "online/pieces/kelvor_card.h"
#include "online/types.h"

namespace kelvor::KelvorMatch3MP {

class KM3MPDeck;

class KM3MPCell : public table::Cell {
 public:
  // Empties the cell if it holds this very card. The card's object stays where it is.
  void ResolveInvalidCardMP(const KM3MPCardData& cardData) {
    if (GetCardData() == &cardData) SetTempCardData(nullptr);
  }
};

// Its cell template carries a KM3MPCell.
class KM3MPBoard : public table::Board {
 public:
  // Shows the cells' labels: red on an edge cell, yellow on one that has been.
  bool boardDebugging = false;

  // Each calls back when the last cell or card has grown in.
  void CreateCells(Action finishCallback);
  void InitBoardWith4CardsMP(std::span<const KelvorCard> cards, Action finishCallback);
  void InitBoardWith4Cards(KM3MPDeck& deck, Action finishCallback);

  // Frees the cell of a card that has landed on it. False, with nothing changed, unless it lies there.
  bool ResolveInvalidCardMP(const KM3MPCardData& cardData, table::Cell& cell);

 private:
  void CompletePlacement(table::Cell& cell, const Action& finishCallback) override;
  void OnEdgeCellAdded(const table::Cell& cell) override;
  void Lay(std::span<const KelvorCard> cards, float growSeconds, Action finishCallback);
  void ColourEdgeLabels(Color colour);
};

}  // namespace kelvor::KelvorMatch3MP
