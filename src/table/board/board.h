// Board: the grid of cells on the screen. It lays them out, takes cards, and answers the questions of the
// drag, the line check and the computer player.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "rules/board.h"
#include "table/board/line_rules.h"

namespace kelvor::table {

// A hand card and where it goes. Either may be missing.
struct Move {
  Ref<CardData> card;
  Ref<Cell> cell;

  explicit operator bool() const { return card && cell; }
};

class Board : public Component {
 public:
  // The room that one cell takes at scale 1.
  static constexpr Vec2 kCellSize{154.2f, 194.8f};
  // How much taller the background is than the grid: room for a seat above and below.
  static constexpr float kSeatRoom = 467.1578f;
  // The total of a card that scores nowhere.
  static constexpr int kNoScore = -10000;

  Template m_CellTemplate;
  int m_Rows = rules::kStandardRows;
  int m_Columns = rules::kStandardColumns;
  // The layer of the cards on the board.
  Ref<Node> CardParentTrans;
  float m_ManualCellScale = 1;
  float m_CellSpacing = 0.1f;
  Ref<Node> m_BoardRectTransform;
  Ref<Node> m_BoardBGRectTransform;

  // Empty, column by column; filled, in the order of arrival; empty and touching a card, in the order found.
  // A card counts for these once it has landed.
  CellList OpenCells;
  CellList CloseCells;
  CellList EdgeCells;

  int Rows() const { return m_Rows; }
  int Columns() const { return m_Columns; }
  const CellGrid& Cells() const { return cells; }
  // None off the grid.
  Ref<Cell> CellAt(rules::Cell place) const;
  Node& RectTransform() const { return *m_BoardRectTransform; }

  // Throws "Game Aborted!" off the grid.
  void SetCard(int row, int column, Ref<CardData> cardData, Action finishCallback, bool noAnimation);
  bool IsBoardFull() const;
  // Row by row; none on a full board.
  Ref<Cell> FirstEmptyCell() const;

  // The lower and left edges belong to the board, the upper and right ones do not.
  bool IsCardInside(const CardData& cardData) const;
  // Ties go to the earlier cell.
  Ref<Cell> GetNerestCell(const CardData& cardData) const { return Nearest(OpenCells, cardData); }
  Ref<Cell> GetNerestEdgeCell(const CardData& cardData) const { return Nearest(EdgeCells, cardData); }
  void ResetCellsHighlight() { HighlightOnly(nullptr); }
  void HighlightOnly(const Cell* cell);

  // The lines through a filled cell. Despite its name, `ignoreZero` keeps those that are worth nothing.
  std::vector<Matches> GetPossibleMatches(int row, int column, bool ignoreZero) const;
  std::pair<Ref<Cell>, int> GetHighestBonusEdgeCell(const CardData& cardData) const;
  // The card and edge cell that score most, ties to the first; a random pair where nothing scores.
  Move GreedyMove(const std::vector<Ref<CardData>>& hand) const;

 protected:
  void OnWake() override;

  // Cell (r, c) takes r * c / `growthPace` seconds to grow in. Calls back when the last one has.
  void BuildCells(float growthPace, Action finishCallback);
  // Lays cards face up on the start cells, and any beyond four on the grid row by row.
  void LayStartCards(std::span<const rules::Card> cards, float growSeconds, Action finishCallback);

  // A card given to SetCard has landed. The lists are the override's to update, with the next two.
  virtual void CompletePlacement(Cell& cell, const Action& finishCallback) = 0;
  void CloseCell(Cell& cell);
  // After a cell has gained a card, or lost it again.
  void UpdateEdgeCells(const Cell& cell);
  virtual void OnEdgeCellAdded(const Cell&) {}

 private:
  static Ref<Cell> Nearest(const CellList& candidates, const CardData& cardData);
  // With the cards that are still on their way.
  rules::Board CurrentLayout() const;

  CellGrid cells{CellList(1)};
  rules::Board landed_{0, 0};
};

}  // namespace kelvor::table
