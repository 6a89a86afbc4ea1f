// The computer's choice with four cards on a half-full board. The budget is 10 microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "rules/greedy.h"

namespace kelvor::rules {
namespace {

void ChoiceOnAHalfFullBoard(benchmark::State& state) {
  std::mt19937 random(1);
  auto pack = StandardPack();
  std::ranges::shuffle(pack, random);
  Board board;
  std::size_t next = 0;
  for (Cell cell : kStartCells) board.Place(cell, pack[next++]);
  while (next < kStandardRows * kStandardColumns / 2) {
    board.Place(board.EdgeCells()[random() % board.EdgeCells().size()], pack[next++]);
  }
  const auto hand = std::span(pack).subspan(next, kHandSize);
  for (auto _ : state) benchmark::DoNotOptimize(BestMove(board, hand, Ties::First));
}
BENCHMARK(ChoiceOnAHalfFullBoard);

}  // namespace
}  // namespace kelvor::rules
