/*
 * Plays a move as a chain of routines, each waiting for the one before: the card lands, turns
 * over, its lines light up one by one, and a bonus follows if there were several. The score is
 * reported in parts, after each line and after the bonus. The top routines take MoveShow by value,
 * so it outlives their pauses; the helpers borrow it from CheckForScore, which waits for them.
 */
#include "table/seat/move_show.h"

#include <stdexcept>

#include "table/ui/cues.h"
#include "table/ui/mask.h"

namespace kelvor::table {
namespace {

constexpr float kLineSeconds = 2;
constexpr float kBonusPauseSeconds = 0.1f;
constexpr int kCellOrder = 0;
constexpr int kCardOrder = 1;

// Every raise needs its PutBack before the next, since the canvases are added here and removed
// there. The placed card's cell is part of each line, so lines cannot be shown at the same time.
void RaiseOverMask(Cell& cell) {
  cell.node().Add<Canvas>(SortingLayer::KelvorMatch3_Overlay, kCellOrder);
  cell.GetCardData()->node().Add<Canvas>(SortingLayer::KelvorMatch3_Overlay, kCardOrder);
}

void PutBack(Cell& cell) {
  cell.ResetLoading();
  cell.node().Require<Canvas>().DestroyImmediate();
  cell.GetCardData()->node().Require<Canvas>().DestroyImmediate();
}

void Award(const MoveShow& show, int points) {
  if (show.scored) show.scored(points);
}

Routine DoMatchAnimation(const MoveShow& show, const Matches& line, int total) {
  Mask::instance()->Show(false);
  Cues::PlayCardPass();
  Tween lastFill;
  for (const Ref<Cell>& cell : line.Cells) {
    RaiseOverMask(*cell);
    cell->ResetLoading();
    lastFill = tween::Fill(show.owner, cell->LoadingImage(), 1, kLineSeconds);
  }
  show.ui->NotifyMatch({line.bonus, total}, NotifyType::SIMPLE, {});
  // The three fills start together and last equally long, so waiting for the last one is enough.
  co_await lastFill;
  for (const Ref<Cell>& cell : line.Cells) PutBack(*cell);
  Award(show, rules::Points(line.bonus));
}

Routine CheckForExtraBonus(const MoveShow& show, int count, int total) {
  // The bonus is for two lines or more.
  if (count <= 1) co_return;
  const int bonus = rules::MultiLineBonus(total, count);
  co_await Seconds(kBonusPauseSeconds);
  if (show.isLocalPlayer) Cues::PlayWin();
  co_await Completion([&](Action done) {
    show.ui->NotifyMatch({MatchBonus::ZERO, bonus}, NotifyType::SPECIAL, done);
  });
  Award(show, bonus);
}

}  // namespace

Routine PlaceAndScore(MoveShow show) {
  const Move& move = show.move;
  // Goes on once the board's CompletePlacement calls the callback it was given; an override that
  // drops it leaves this routine waiting.
  co_await Completion([&](Action done) {
    show.board->SetCard(move.cell->RowIndex, move.cell->ColumnIndex, move.card, done, false);
  });
  co_await Completion([&](Action done) { move.card->RevealCard(done, false); });
  Routine lines = CheckForScore(show);
  co_await lines;
}

Routine CheckForScore(MoveShow show) {
  if (!show.board || !show.move) throw std::logic_error("Game Aborting!");
  const Cell& cell = *show.move.cell;
  // With false, lines worth nothing are left out, so they are neither shown nor counted towards
  // the bonus.
  const std::vector<Matches> lines = show.board->GetPossibleMatches(cell.RowIndex, cell.ColumnIndex, false);
  const int total = LineRules::GetTotalMatchesBonus(lines);
  // Shows the lines from last to first. Each notice carries its own line's bonus and the total of
  // all the lines, while scored gets the line's points alone.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line)
    co_await DoMatchAnimation(show, *line, total);
  // Each line shows the mask again, so it is hidden once, after the last. This also runs when
  // there was no line.
  Mask::instance()->Hide(false);
  co_await CheckForExtraBonus(show, static_cast<int>(lines.size()), total);
}

}  // namespace kelvor::table
