/*
 * Builds the grid of frames, has four start cards dealt and places further cards on cells. A
 * placement updates both grids, the counter, the cell lists and the shared rules' board before the
 * card starts to move, so lookups made during its flight already see the cell as taken. Lookups
 * from a point go through CellUnder, then ask IsCellHaveNoCard whether the cell is free. Init has
 * to come first, since placements need the frames.
 */
#include "classic/board/m3_table.h"

#include <fmt/core.h>

#include <limits>

#include "cardkit/cards/card_visual.h"
#include "classic/board/m3_frame.h"
#include "classic/cards/m3_deck.h"

namespace kelvor::Match3 {
namespace {

constexpr int kRows = M3Globals::MAX_ROWS_IN_TABLE;
constexpr int kColumns = M3Globals::MAX_COLUMN_IN_TABLE;
constexpr M3_CELLS kStartCells[] = {{2, 2}, {3, 2}, {2, 3}, {3, 3}};
// Each diagonal of frames takes this much longer to grow than the one before it.
constexpr float kUnrollSeconds = 0.25f;
constexpr float kStartCardsDelay = 1.6f;

}  // namespace

void M3Table::Init() {
  rect = node().LocalRect();
  const Vec2 cellSize{rect.Width() / kRows, rect.Height() / kColumns};
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Rows run along x and columns along y, and half the size is taken off to count from the
      // centre. On a board 600 wide with cells of 100, row 0 lies at 50 - 300 = -250.
      const Vec2 place = cellSize * Vec2{row + 0.5f, column + 0.5f} - rect.Size() / 2;
      Node& frame = M3FrameBuilder::instance()->BuildFrame(*frameParentTrans, place);
      frames[row][column] = frame.SetName(fmt::format("cell {},{}", row, column));
      // Cell 2,3 takes 5 * 0.25 = 1.25 seconds to grow.
      tween::Scale(this, frame.SetScale(0), M3Globals::FRAME_SIZE, (row + column) * kUnrollSeconds);
      cards[row][column] = nullptr;
      openCells.push_back({row, column});
    }
  }
  M3Globals::LilDelay([this] { Issue4Cards(); }, kStartCardsDelay);
}

void M3Table::Issue4Cards() {
  for (const auto [row, column] : kStartCells) {
    M3Deck::instance()->IssueATableCard(row, column, cards, m3_CARDs, *cardParentTrans,
                                        frames[row][column]->LocalPosition());
  }
}

void M3Table::AddCardToTable(int row, int column, Node& card, M3_CARD record, Action finishCallback) {
  if (!HasEnoughRoom()) return CallIfSet(finishCallback);
  if (!IsRowColumnInRange(row, column)) return;

  cards[row][column] = card;
  m3_CARDs[row][column] = record;
  IncCardCounter();
  AddCellToCloseList(row, column);
  // Reads the record back from m3_CARDs, so it has to follow the write above.
  AddHighPriorityCells(row, column);

  // A slide back to the hand may still be under way, and would pull the card off its cell.
  tween::KillByTarget(card);
  // Comes before the move, whose goal is a local position under this parent.
  card.SetParent(*cardParentTrans);
  auto& view = card.Require<MORLAK_KIT::CardVisual>();
  view.SetDisabled(false);
  tween::Scale(this, card, M3Globals::CARD_SIZE, M3Globals::CARD_PASS_TIME);
  tween::MoveLocal(this, card, frames[row][column]->LocalPosition(), M3Globals::CARD_PASS_TIME)
      .OnComplete([&view, finishCallback] {
        // A card that is face up already skips the flip; for any other the callback waits until
        // the flip ends.
        if (M3Globals::IsRevealed(view)) return CallIfSet(finishCallback);
        view.Flip(M3Globals::CARD_FLIP_TIME, finishCallback);
      });
}

M3_CELLS M3Table::AddCardToTable(Node& card, M3_CARD record, Action finishCallback, M3_CELLS cell,
                                 bool use_Pre_defined_cell) {
  const M3_CELLS target = use_Pre_defined_cell ? cell : GetNerestRowColumn(card.Position());
  AddCardToTable(target.row, target.column, card, record, std::move(finishCallback));
  return target;
}

void M3Table::AddCellToCloseList(int row, int column) {
  std::erase(openCells, M3_CELLS{row, column});
  closeCells.push_back({row, column});
}

std::optional<M3_CELLS> M3Table::CellUnder(Vec2 point) const {
  // Tests the whole board first, then the drop area of each frame, its first child. A point
  // between two drop areas belongs to no cell.
  if (!IsPosInFrameArea(point)) return std::nullopt;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Ref<Node>& frame = frames[row][column];
      if (frame && M3Globals::IsPosInsideObjectArea(point, frame->ChildAt(0))) return M3_CELLS{row, column};
    }
  }
  return std::nullopt;
}

bool M3Table::IsSnapPossible(Vec2 point) const {
  const std::optional<M3_CELLS> cell = CellUnder(point);
  return cell && IsCellHaveNoCard(cell->row, cell->column);
}

M3_CELLS M3Table::GetNerestRowColumn(Vec2 point) const {
  const std::optional<M3_CELLS> cell = CellUnder(point);
  // The answer here is 0,0, which is a real cell too; IsSnapPossible tells whether the point is
  // over an empty cell.
  if (!cell) return {};
  return IsCellHaveNoCard(cell->row, cell->column) ? *cell : GetEmptyHigherPriorityRowColumn();
}

M3_CELLS M3Table::Nearest(std::span<const M3_CELLS> cells, Vec2 point) const {
  M3_CELLS nearest;
  float least = std::numeric_limits<float>::max();
  for (const M3_CELLS cell : cells) {
    const float distance = Distance(frames[cell.row][cell.column]->Position(), point);
    // An equal distance is let through: 5, 3 and 3 leave the third cell as the answer.
    if (distance > least) continue;
    least = distance;
    nearest = cell;
  }
  return nearest;
}

M3_CELLS M3Table::GetEmptyHigherPriorityRowColumn() const {
  return GetHigherPriorityCells().empty() ? M3_CELLS{} : GetHigherPriorityCells()[0];
}

M3_CELLS M3Table::GetEmptyRowColumn() const {
  for (int row = kRows - 1; row >= 0; --row) {
    for (int column = 0; column < kColumns; ++column) {
      if (IsCellHaveNoCard(row, column)) return {row, column};
    }
  }
  return {};
}

}  // namespace kelvor::Match3
