/*
 * Builds the grid of cells and keeps two records of its cards. The cells hold a card from the
 * moment it is sent to them, while landed_ and the three cell lists change only once
 * CompletePlacement, or LayStartCards for the opening cards, passes the cell on. BuildCells has to
 * run first, as it gives landed_ and cells their size. After that SetCard hands the card to its
 * cell and reports the landing through CompletePlacement.
 */
#include "table/board/board.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "table/cards/build_card.h"

namespace kelvor::table {
namespace {

constexpr float kLeastGrowSeconds = 0.01f;

}  // namespace

void Board::OnWake() { CardParentTrans->SetScale(m_ManualCellScale); }

void Board::BuildCells(float growthPace, Action finishCallback) {
  landed_ = rules::Board(m_Rows, m_Columns);
  cells.assign(m_Rows, CellList(m_Columns));

  const Vec2 count(m_Columns, m_Rows);
  const Vec2 gaps = (count - Vec2{1, 1}) * m_CellSpacing;
  const Vec2 content = gaps + count * kCellSize;
  const float width = m_BoardRectTransform->Size().x + gaps.x;
  // The height follows from the width in the proportion of the cells. With 5 by 5 cells and no
  // spacing the content is 771 by 974, so a width of 600 gives a height of about 758.
  const Vec2 area{width, content.y / content.x * width};
  m_BoardRectTransform->SetSizeDelta(area);
  m_BoardBGRectTransform->Sized(m_BoardBGRectTransform->Size().x, area.y + kSeatRoom);

  Tween growth;
  for (int column = 0; column < m_Columns; ++column) {
    for (int row = 0; row < m_Rows; ++row) {
      const std::string label = fmt::format("{},{}", row, column);
      // The cell's middle as a share of the area, measured from the area's centre. With five
      // columns, column 0 gives -0.4, column 2 gives 0 and column 4 gives 0.4.
      const Vec2 fraction{(column + 0.5f) / count.x - 0.5f, (row + 0.5f) / count.y - 0.5f};
      Node& object = m_BoardRectTransform->Instantiate(m_CellTemplate);
      object.SetName("cell " + label).SetLocalPosition(area * fraction).SetScale(0);
      // Cells further up and right take longer: at a pace of 8, row 2 and column 3 need 6 / 8 +
      // 0.01 = 0.76 seconds. The last cell of the loop is the slowest, so its tween alone can
      // carry the callback.
      growth = tween::Scale(this, object, m_ManualCellScale, row * column / growthPace + kLeastGrowSeconds);

      Cell& cell = object.Require<Cell>();
      cell.RowIndex = row;
      cell.ColumnIndex = column;
      cell.DebugText->SetText(label);
      cell.CardParentTrans = CardParentTrans;
      cells[row][column] = cell;
      OpenCells.push_back(cell);
    }
  }
  growth.OnComplete(std::move(finishCallback));
}

void Board::LayStartCards(std::span<const rules::Card> cards, float growSeconds, Action finishCallback) {
  Tween growth;
  for (int i = 0; i < std::ssize(cards); ++i) {
    // Negative while start cells remain. With four of them, card 5 has extra 1 and goes to row 0,
    // column 1 of a grid at least two columns wide.
    const int extra = i - static_cast<int>(rules::kStartCells.size());
    Cell& cell =
        *CellAt(extra < 0 ? rules::kStartCells[i] : rules::Cell{extra / m_Columns, extra % m_Columns});
    CardData& card = BuildCard(cards[i], *CardParentTrans);
    cell.SetCardData(card, {}, true);
    growth = GrowIn(card, growSeconds);
    CloseCell(cell);
    UpdateEdgeCells(cell);
  }
  growth.OnComplete(std::move(finishCallback));
}

// landed_ starts as 0 by 0, so this gives null for every place until BuildCells has run.
Ref<Cell> Board::CellAt(rules::Cell place) const {
  return landed_.Contains(place) ? cells[place.row][place.column] : nullptr;
}

void Board::SetCard(int row, int column, Ref<CardData> cardData, Action finishCallback, bool noAnimation) {
  const Ref<Cell> cell = CellAt({row, column});
  if (!cell) throw std::out_of_range("Game Aborted!");
  // Runs when the card's move ends, or within SetCard itself if there is no animation. The
  // caller's callback is not called here but passed on for CompletePlacement to call.
  const auto landed = [this, cell, finish = std::move(finishCallback)] { CompletePlacement(*cell, finish); };
  cell->SetCardData(std::move(cardData), landed, noAnimation);
}

void Board::CloseCell(Cell& cell) {
  std::erase(OpenCells, &cell);
  CloseCells.push_back(cell);
}

void Board::UpdateEdgeCells(const Cell& cell) {
  // A card taken back makes the edge anew, and every cell of it counts as found again.
  CellList before = std::exchange(EdgeCells, {});
  if (cell.IsHasCard()) {
    landed_.Place(cell.Place(), cell.GetCardData()->Card());
  } else {
    landed_.Remove(cell.Place());
    before.clear();
  }
  for (const rules::Cell place : landed_.EdgeCells()) {
    EdgeCells.push_back(CellAt(place));
    // The hook runs while the list is still being filled, so an override sees only the edge cells
    // found up to then.
    if (std::ranges::find(before, EdgeCells.back()) == before.end()) OnEdgeCellAdded(*EdgeCells.back());
  }
}

}  // namespace kelvor::table
