// The board's questions: which cell is nearest, which lines count, which move is best.
#include "platform/engine/values/random.h"
#include "rules/greedy.h"
#include "table/board/board.h"

namespace kelvor::table {
namespace {

// The bound that Nearest starts from: a cell this far away or further is not picked.
constexpr float kFarthest = 100000;

}  // namespace

// Starts at the bottom row, as row 0 is the lowest. The test for null matters before BuildCells,
// when the grid is a single empty reference.
Ref<Cell> Board::FirstEmptyCell() const {
  for (const CellList& row : cells) {
    for (const Ref<Cell>& cell : row) {
      if (cell && !cell->IsHasCard()) return cell;
    }
  }
  return nullptr;
}

// The row count tells a full board from one not built yet, for which FirstEmptyCell finds nothing
// either. A card still on its way already fills its cell here.
bool Board::IsBoardFull() const { return landed_.Rows() == m_Rows && !FirstEmptyCell(); }

bool Board::IsCardInside(const CardData& cardData) const {
  // Brings the card's middle into the board's own space, so that it can be compared with the local
  // rectangle.
  const Vec2 point = m_BoardRectTransform->ToCanvas().Unapply(cardData.node().CanvasPosition());
  const Rect& area = m_BoardRectTransform->LocalRect();
  return area.Contains(point) && point.x < area.max.x && point.y < area.max.y;
}

Ref<Cell> Board::Nearest(const CellList& candidates, const CardData& cardData) {
  Ref<Cell> nearest;
  float least = kFarthest;
  for (const Ref<Cell>& cell : candidates) {
    const float distance = Distance(cell->node().Position(), cardData.node().Position());
    // An equal distance does not replace the earlier find: of distances 2, 1 and 1 the second cell
    // wins. An empty list gives null.
    if (distance >= least) continue;
    least = distance;
    nearest = cell;
  }
  return nearest;
}

void Board::HighlightOnly(const Cell* cell, bool shines) {
  for (const CellList& row : cells) {
    for (const Ref<Cell>& each : row) {
      if (each) each->SetHighlighted(each == cell, shines);
    }
  }
}

rules::Board Board::CurrentLayout() const {
  rules::Board layout = landed_;
  for (const CellList& row : cells) {
    for (const Ref<Cell>& cell : row) {
      // Adds just the cards that landed_ lacks, since a landed card is in both records and its
      // place is no longer free.
      if (cell && cell->IsHasCard() && layout.IsFree(cell->Place())) {
        layout.Place(cell->Place(), cell->GetCardData()->Card());
      }
    }
  }
  return layout;
}

// Works on the layout with cards under way, so a card counts as soon as its cell holds it, even
// before UpdateEdgeCells has recorded it.
std::vector<Matches> Board::GetPossibleMatches(int row, int column, bool ignoreZero) const {
  std::vector<Matches> matches;
  for (const rules::Line& line : CurrentLayout().LinesThrough({row, column}, ignoreZero)) {
    matches.push_back({{CellAt(line.cells[0]), CellAt(line.cells[1]), CellAt(line.cells[2])}, line.bonus});
  }
  return matches;
}

std::pair<Ref<Cell>, int> Board::GetHighestBonusEdgeCell(const CardData& cardData) const {
  const auto best = rules::BestCell(landed_, cardData.Card(), rules::Ties::First);
  // A best of 0 points is treated like no cell at all. The very low total lets a caller compare
  // cards by number without testing for null first.
  if (!best || best->points == 0) return {nullptr, kNoScore};
  return {CellAt(best->cell), best->points};
}

Move Board::GreedyMove(const std::vector<Ref<CardData>>& hand) const {
  std::vector<rules::Card> cards;
  // Keeps the order of the hand, so that handIndex below leads back to the same card. Every entry
  // must be set, as each is dereferenced.
  for (const Ref<CardData>& card : hand) cards.push_back(card->Card());
  const auto move =
      rules::BestOrRandomMove(landed_, cards, [](int count) { return Use<Random>().Range(0, count); });
  return move ? Move{hand[move->handIndex], CellAt(move->cell)} : Move{};
}

}  // namespace kelvor::table
