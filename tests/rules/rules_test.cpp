/*
 * Pins down the card rules: how three cards are classed, which lines run through a cell, how a
 * board keeps its cells and edge, and which move the greedy player picks. The classes are counted
 * over every set of three in the pack, while several board and move tests start from four cards in
 * a two by two block. Bad board sizes and cells out of bounds must throw.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <vector>

#include "rules/greedy.h"

namespace kelvor::rules {
namespace {

using enum Suit;
using enum MatchBonus;
using testing::ElementsAreArray;

Board StartedWith(const std::array<Card, 4>& cards) {
  Board board;
  for (int i = 0; i < 4; ++i) board.Place(kStartCells[i], cards[i]);
  return board;
}

// The aces end up side by side in row 2 and the kings in row 3, with the hearts in column 3; the
// points expected below rest on this.
Board TutorialBoard() {
  return StartedWith({{{Heart, kAce}, {Heart, kKing}, {Diamond, kAce}, {Diamond, kKing}}});
}

TEST(Scoring, EverySetOfThreeHasItsClassInAnyOrder) {
  const auto pack = StandardPack();
  std::map<MatchBonus, int> counts;
  // With c < b < a each set comes up once, 22100 in all. Twelve runs of ranks in four suits make
  // 48 pure runs, and 12 * (64 - 4) = 720 mixed ones.
  for (int a = 0; a < kPackSize; ++a) {
    for (int b = 0; b < a; ++b) {
      for (int c = 0; c < b; ++c) {
        const MatchBonus bonus = Classify({pack[a], pack[b], pack[c]});
        ++counts[bonus];
        ASSERT_EQ(Classify({pack[b], pack[c], pack[a]}), bonus);
        ASSERT_EQ(Classify({pack[b], pack[a], pack[c]}), bonus);
      }
    }
  }
  EXPECT_EQ(counts, (std::map<MatchBonus, int>{
                        {TRIO, 52}, {PURE_RUN, 48}, {RUN, 720}, {COLOR, 1096}, {PAIR, 3744}, {ZERO, 16440}}));
}

TEST(Scoring, TheAceEndsARunButNeverJoinsOne) {
  EXPECT_EQ(Classify({{{Club, kAce}, {Club, 2}, {Club, 3}}}), PURE_RUN);
  EXPECT_EQ(Classify({{{Club, kQueen}, {Heart, kAce}, {Club, kKing}}}), RUN);
  EXPECT_EQ(Classify({{{Club, kKing}, {Club, kAce}, {Club, 2}}}), COLOR);
}

TEST(Patterns, AreTheTwelveDifferentStraightLinesThroughACell) {
  std::set<std::set<std::pair<int, int>>> seen;
  for (auto d = DIRECTION::CENTER_OBTUSE; IsPattern(d); d = NextDirection(d)) {
    std::set<std::pair<int, int>> line;
    for (Cell cell : PatternCells(d)) line.insert({cell.row, cell.column});
    const std::vector<std::pair<int, int>> v(line.begin(), line.end());
    ASSERT_EQ(v.size(), 3u);
    // The set sorts the cells, so v[1] is the middle one; on an evenly spaced straight line the
    // ends add up to twice the middle.
    EXPECT_EQ(v[0].first + v[2].first, 2 * v[1].first);
    EXPECT_EQ(v[0].second + v[2].second, 2 * v[1].second);
    seen.insert(line);
  }
  EXPECT_EQ(seen.size(), 12u);
}

TEST(Board, KeepsTheEdgeInOrderOfDiscoveryAndAfterATakeBack) {
  const std::vector<Cell> edge{{1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4}, {4, 2},
                               {4, 3}, {4, 4}, {1, 1}, {2, 1}, {3, 1}, {4, 1}};
  Board board = TutorialBoard();
  EXPECT_THAT(std::vector(board.EdgeCells().begin(), board.EdgeCells().end()), ElementsAreArray(edge));
  // This cell is first on the edge and must come back there, not at the end.
  board.Place({1, 2}, {Club, 5});
  board.Remove({1, 2});
  EXPECT_THAT(std::vector(board.EdgeCells().begin(), board.EdgeCells().end()), ElementsAreArray(edge));
  EXPECT_THROW(board.Place({0, 8}, {}), std::out_of_range);
}

TEST(Board, ScoresLinesWithTheMultiLineBonusAndNeverAcrossItsBorder) {
  Board board = TutorialBoard();
  board.Place({4, 3}, {Heart, kQueen});
  const Lines one = board.LinesThrough({4, 3});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].cells, (std::array<Cell, 3>{{{2, 3}, {3, 3}, {4, 3}}}));
  EXPECT_EQ(PlacementPoints(one), 60);

  board.Place({4, 2}, {Club, kQueen});
  // Two lines, three queens for 100 and a mixed queen, king and ace for 40, are summed and then
  // tripled.
  EXPECT_EQ(PlacementPoints(board.LinesWith({4, 1}, {Spade, kQueen})), (100 + 40) * 3);

  Board wide(4, 10);
  wide.Place({0, 8}, {Club, 7});
  wide.Place({0, 9}, {Heart, 7});
  // Counted row by row, {1, 0} comes right after {0, 9}, so a line followed by index alone would
  // join the three sevens.
  EXPECT_TRUE(wide.LinesWith({1, 0}, {Spade, 7}, true).empty());
}

// Any shape that a pack can fill: every cell holds its own card, and only the last one fills the board.
TEST(Board, TakesAnyShapeAPackCanFill) {
  const auto pack = StandardPack();
  for (const auto& [rows, columns] : {std::pair{4, 10}, {10, 4}, {4, 13}, {1, 52}, {52, 1}, {5, 8}}) {
    Board board(rows, columns);
    for (int i = 0; i < rows * columns; ++i) {
      EXPECT_FALSE(board.IsFull());
      board.Place({i / columns, i % columns}, pack[i]);
    }
    EXPECT_TRUE(board.IsFull()) << rows << " x " << columns;
    for (int i = 0; i < rows * columns; ++i) ASSERT_EQ(board.At({i / columns, i % columns}), pack[i]);
    EXPECT_THROW(board.Place({rows, 0}, {}), std::out_of_range);
    EXPECT_THROW(board.Place({0, columns}, {}), std::out_of_range);
  }
  // 56 and 53 cells are more than a pack has, and 65536 * 65536 does not fit in a 32-bit int,
  // where a wrapped product would be zero.
  for (const auto& [rows, columns] : {std::pair{8, 7}, {53, 1}, {-1, 5}, {5, -1}, {1 << 16, 1 << 16}}) {
    EXPECT_THROW(Board(rows, columns), std::invalid_argument) << rows << " x " << columns;
  }
}

TEST(Greedy, BreaksTiesAsAskedAndFallsBackToChance) {
  const Board board = TutorialBoard();
  const std::vector<Card> trios{{Club, 5}, {Club, kAce}, {Spade, kAce}};
  const Move first = *BestMove(board, trios, Ties::First), last = *BestMove(board, trios, Ties::Last);
  // Either black ace makes three aces at either end of row 2, so four moves tie at 100.
  EXPECT_EQ(std::tuple(first.handIndex, first.cell, first.points), std::tuple(1, Cell{2, 4}, 100));
  EXPECT_EQ(std::tuple(last.handIndex, last.cell, last.points), std::tuple(2, Cell{2, 1}, 100));

  const Board barren = StartedWith({{{Club, 2}, {Heart, 5}, {Diamond, 8}, {Spade, kJack}}});
  const std::vector<Card> kings{{Club, kKing}, {Heart, kKing}};
  // No king scores here, as the four cards differ in suit and none is a queen, king or ace. The
  // chooser then takes the last option.
  const Move random = *BestOrRandomMove(barren, kings, [](int count) { return count - 1; });
  EXPECT_EQ(std::pair(random.handIndex, random.cell), std::pair(1, Cell{4, 1}));
  EXPECT_FALSE(BestMove(board, {}, Ties::First));
}

}  // namespace
}  // namespace kelvor::rules
