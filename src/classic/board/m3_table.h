// M3Table: the classic board. It builds the frames, takes the cards, and says which cell a point belongs to.
#pragma once

#include <span>

#include "classic/m3_globals.h"
#include "platform/engine/core/single_instance.h"
#include "rules/board.h"

namespace kelvor::Match3 {

// Addressed [row][column].
template <class T>
using Grid = std::array<std::array<T, M3Globals::MAX_COLUMN_IN_TABLE>, M3Globals::MAX_ROWS_IN_TABLE>;

// The board fills its own object's rectangle. Points are in world units.
class M3Table : public Component, public SingleInstance<M3Table> {
 public:
  // A card takes the local position of its cell's frame, so these two must coincide.
  Ref<Node> frameParentTrans;
  Ref<Node> cardParentTrans;

  // Unrolls the frames and, a moment later, has the four start cards dealt.
  void Init();

  static bool IsRowColumnInRange(int row, int column) {
    return rules::IsInRange({row, column}, M3Globals::MAX_ROWS_IN_TABLE, M3Globals::MAX_COLUMN_IN_TABLE);
  }
  // None, and false, off the board.
  Ref<Node> GetFrame(int row, int column) const {
    return IsRowColumnInRange(row, column) ? frames[row][column] : nullptr;
  }
  bool IsCellHaveNoCard(int row, int column) const {
    return IsRowColumnInRange(row, column) && !cards[row][column];
  }
  bool HasEnoughRoom() const { return totalCardCounter < M3Globals::MAX_CELLS_IN_TABLE; }

  // The cell is taken at once; `finishCallback` runs when the card lies there face up.
  void AddCardToTable(int row, int column, Node& card, M3_CARD record, Action finishCallback);
  // Onto the cell under the card, or onto `cell` if so asked. Answers the cell used.
  M3_CELLS AddCardToTable(Node& card, M3_CARD record, Action finishCallback, M3_CELLS cell,
                          bool use_Pre_defined_cell);

  bool IsPosInFrameArea(Vec2 point) const {
    return M3Globals::IsPosInsideObjectArea(point, *frameParentTrans);
  }
  // Whether the point lies in the drop area of an empty cell.
  bool IsSnapPossible(Vec2 point) const;
  // The cell under the point, or the first high-priority cell if that one is taken.
  M3_CELLS GetNerestRowColumn(Vec2 point) const;
  // The later of two equally near cells wins.
  M3_CELLS GetNearestOpenCellsRowColumn(Vec2 point) const { return Nearest(openCells, point); }
  M3_CELLS GetNerestHigherPriorityRowColumn(Vec2 point) const {
    return Nearest(GetHigherPriorityCells(), point);
  }
  M3_CELLS GetEmptyHigherPriorityRowColumn() const;
  // The lowest empty cell of the rightmost row that has one. Like the four above, 0,0 where there is none.
  M3_CELLS GetEmptyRowColumn() const;

  // The bookkeeping of a cell whose card has been put into the grids.
  void IncCardCounter() { ++totalCardCounter; }
  void AddCellToCloseList(int row, int column);
  void AddHighPriorityCells(int row, int column) {
    layout_.Place({row, column}, ToRules(m3_CARDs.at(row).at(column)));
  }

  // These change the record only, and leave the cell as empty or as taken as it is.
  void WriteCell(M3_CARD record, M3_CELLS cell) { m3_CARDs.at(cell.row).at(cell.column) = record; }
  void ClearCell(M3_CELLS cell) { WriteCell({}, cell); }

  Grid<Ref<Node>>& Getframes() { return frames; }
  Grid<Ref<Node>>& GetCadrs() { return cards; }
  Grid<M3_CARD>& GetM3_Cards() { return m3_CARDs; }
  const CellList& GetOpenCells() const { return openCells; }
  const CellList& GetCloseCells() const { return closeCells; }
  // The empty cells that touch a card, in the order in which they came to.
  const rules::CellList& GetHigherPriorityCells() const { return layout_.EdgeCells(); }
  // The taken cells as the shared rules search them.
  const rules::Board& Layout() const { return layout_; }

 private:
  void OnWake() override { BecomeInstance(); }
  void Issue4Cards();
  std::optional<M3_CELLS> CellUnder(Vec2 point) const;
  M3_CELLS Nearest(std::span<const M3_CELLS> cells, Vec2 point) const;

  Rect rect;
  Grid<Ref<Node>> frames;
  // This grid alone decides whether a cell is empty.
  Grid<Ref<Node>> cards;
  Grid<M3_CARD> m3_CARDs;
  int totalCardCounter = 0;
  CellList openCells;
  CellList closeCells;
  rules::Board layout_{M3Globals::MAX_ROWS_IN_TABLE, M3Globals::MAX_COLUMN_IN_TABLE};
};

}  // namespace kelvor::Match3
