// Cell: one place on the board, and the card that lies on it.
#pragma once

#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rules/patterns.h"
#include "table/cards/card_data.h"

namespace kelvor::table {

class Cell : public Component {
 public:
  // The frame that fills while a line through the cell is shown.
  Ref<Image> m_LoadingImage;
  // Marks where a dragged card would land.
  Ref<Node> m_Highlight;
  Ref<Text> DebugText;

  // The board sets these.
  Ref<Node> CardParentTrans;
  int RowIndex = 0;
  int ColumnIndex = 0;

  rules::Cell Place() const { return {RowIndex, ColumnIndex}; }
  Ref<Image> LoadingImage() const { return m_LoadingImage; }
  Ref<Node> Highlight() const { return m_Highlight; }
  Node& RectTransform() const { return node(); }

  bool IsHasCard() const { return static_cast<bool>(m_CardData); }
  Ref<CardData> GetCardData() const { return m_CardData; }
  // Takes the card and moves it here. The cell counts as filled from the call on, not from the move's end.
  void SetCardData(Ref<CardData> cardData, Action finishCallback, bool noAnimation);
  // Sets or clears the card without moving anything.
  void SetTempCardData(Ref<CardData> cardData) { m_CardData = std::move(cardData); }

  // The highlight, with the shine of a cell that has one.
  void SetHighlighted(bool highlighted);
  void ResetLoading() { m_LoadingImage->fillAmount = 0; }
  void LoadFrame(Action finishCallback);

 protected:
  void OnStart() override;

 private:
  Ref<CardData> m_CardData;
};

using CellList = std::vector<Ref<Cell>>;
// grid[row][column]; row 0 is the lowest.
using CellGrid = std::vector<CellList>;

}  // namespace kelvor::table
