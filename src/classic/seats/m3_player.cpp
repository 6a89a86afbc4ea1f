/*
 * Runs a seat's turn and scores what it lays down. DoLoading stores the end of the turn as a
 * callback, unlocks the hand, and starts the ring and the delayed AI choice. The turn ends when
 * the ring runs out, after a person's placement, or after PlayCard; these routes meet in
 * EndTurnOnce, which empties the callback before running it. A placement is counted by Scan, which
 * takes one direction after another, waits for each scoring line to be shown and leaves the bonus
 * to UpdateCombo.
 */
#include "classic/seats/m3_player.h"

#include <fmt/core.h>

#include "cardkit/cards/card_visual.h"
#include "cardkit/feedback/vibration_system.h"
#include "classic/board/m3_frame.h"
#include "classic/board/m3_table.h"
#include "classic/seats/m3_player_pool.h"
#include "classic/ui/m3_mask.h"
#include "classic/ui/m3_notifier.h"
#include "classic/ui/m3_silent_echo.h"

namespace kelvor::Match3 {
namespace {

constexpr float kLineCueDelay = 0.1f;

void Vibrate(VibrationSystem::DurationType duration) {
  if (const auto vibration = VibrationSystem::instance()) vibration->Vibrate(duration);
}

void Announce(std::string text) {
  M3Notifier::instance()->Notify(std::move(text), {}, /*_zero_alpha=*/true, /*_whiteColor=*/true);
}

// Shows the line above the mask for as long as its frames take to fill.
Routine Highlight(CellList line) {
  M3Table& table = *M3Table::instance();
  const auto frameOf = [&table](M3_CELLS cell) { return table.GetFrame(cell.row, cell.column); };
  const auto cardOf = [&table](M3_CELLS cell) { return table.GetCadrs()[cell.row][cell.column]; };

  for (const M3_CELLS cell : line) {
    M3Globals::AddMask(frameOf(cell), M3Globals::FRAME_SORT_INDEX);
    M3Globals::AddMask(cardOf(cell), M3Globals::CARD_SORT_INDEX);
  }
  // Has no effect for later lines of the same scan, as the mask stays up until Scan takes it down.
  M3Mask::instance()->MaskOn();
  frameOf(line[0])->Require<M3Frame>().DoLoading();
  frameOf(line[1])->Require<M3Frame>().DoLoading();
  M3Frame& last = frameOf(line[2])->Require<M3Frame>();
  // The three frames start filling together, but only the last one reports back. The line must
  // therefore hold three cells.
  co_await Completion([&last](Action done) { last.DoLoading(done); });
  for (const M3_CELLS cell : line) {
    M3Globals::RemoveMask(frameOf(cell));
    M3Globals::RemoveMask(cardOf(cell));
  }
}

}  // namespace

void M3Player::OnStart() {
  UpdateScore();
  playerLoader->fillAmount = 0;
  InActivate();
}

void M3Player::SetPlayerPoolAlignment(PLAYER_POOL_ALIGNMENT _playerPoolAlignment) {
  playerPoolAlignment = _playerPoolAlignment;
  const Vec2 place = M3Globals::GetPlayerPoolLocByAlignment(playerPoolAlignment);
  playerPoolLoc->SetLocalPosition(place).SetScale(
      M3Globals::GetPlayerPoolSclByAlignment(playerPoolAlignment));
  if (!IsPerson()) return;
  // The person's hand keeps the aligned place plus an offset, while its scale replaces the aligned
  // one.
  playerPoolLoc->SetLocalPosition(place + M3Globals::MAIN_PLAYER_POOL_TRANS)
      .SetScale(M3Globals::MAIN_PLAYER_POOL_SCL);
  playerAvater->node().SetScale(M3Globals::MAIN_PLAYER_AVATER_SCALE);
  SetName("You");
  UpdateName();
}

void M3Player::Activate() { overlay->SetActive(false); }

void M3Player::InActivate() { overlay->SetActive(true); }

void M3Player::GrantPlayable() {
  // The old flag decides, so a repeated grant leaves the overlay and the cards alone.
  if (std::exchange(isPlayable, true)) return;
  Activate();
  playerPool->ActiveCards();
}

void M3Player::ProhibitPlayable() {
  if (!std::exchange(isPlayable, false)) return;
  InActivate();
  playerPool->InActiveCards();
}

void M3Player::UpdateScore() { scoreText->SetText(fmt::format("Score: {}", playerScore)); }

void M3Player::AddPoints(int points) {
  playerScore += points;
  UpdateScore();
}

void M3Player::DoLoading(Action _finishCallback) {
  if (IsPerson()) {
    M3SilentEcho::PlayTurnDone();
    Vibrate(VibrationSystem::DurationType::MINIMAL);
  }
  playerLoader->fillAmount = 1;
  // The hand is locked before it is settled. A card still held over the board when time runs out
  // is played by ResetCardPos, and _finishCallback then waits for its count.
  loadFinishCallback = [this, _finishCallback] {
    ProhibitPlayable();
    playerLoader->fillAmount = 0;
    playerPool->ResetCardPos(_finishCallback);
  };
  // Scheduled for every seat; UpdateAI returns at once for one that is not an AI.
  M3Globals::LilDelay([this] { UpdateAI({}); }, Use<Random>().Between(M3Globals::MIN_AI_DECISION_TIME,
                                                                      M3Globals::MAX_AI_DECISION_TIME));
  GrantPlayable();
  loadingTween =
      tween::Fill(this, playerLoader, 0, M3Globals::PLAYER_LOAD_TIME).OnComplete([this] { EndTurnOnce(); });
}

void M3Player::StopLoading(M3_CELLS _dropCell, bool _check_dir, bool _only_reset_callback,
                           bool _forceCheckDir, Action _foeceCallback) {
  // With no flag set, a running ring stops but the turn stays open. PlayCard relies on this: it
  // halts the clock before its card moves and ends the turn with a second call.
  if (loadingTween.IsPlaying()) {
    ProhibitPlayable();
    loadingTween.Kill();
    playerLoader->fillAmount = 0;
    if (_check_dir) CheckDirections(_dropCell, [this] { EndTurnOnce(); });
  } else if (_forceCheckDir) {
    CheckDirections(_dropCell, std::move(_foeceCallback));
  } else if (_only_reset_callback) {
    EndTurnOnce();
  }
}

// The later of two equally good cards is played.
void M3Player::UpdateAI(Action _finishCallback) {
  // An AI without room to play makes no move, and its turn ends when the ring runs out.
  if (playerType != PLAYER_TYPE::AI || !M3Table::instance()->HasEnoughRoom())
    return CallIfSet(_finishCallback);
  Ref<Node> chosen;
  M3_CELLS cell;
  int best = 0;
  for (std::size_t i = 0; i < playerPool->GetCards().size(); ++i) {
    const auto [row, column, total] = M3Globals::GeRowColumnWithBestScore(playerPool->GetM3_CARDs()[i]);
    // Only a lower total is skipped, so a card worth 0 is still chosen when nothing scores. Totals
    // of 0, 30, 10 and 30 pick the fourth card.
    if (total < best) continue;
    best = total;
    chosen = playerPool->GetCards()[i];
    cell = {row, column};
  }
  if (chosen) StartRoutine(PlayCard(chosen, cell, std::move(_finishCallback)));
}

// The parameters are taken by value because the routine goes on after UpdateAI has returned.
Routine M3Player::PlayCard(Ref<Node> card, M3_CELLS cell, Action finishCallback) {
  // The card leaves the hand before it moves, so a ResetCardPos during its flight does not find it
  // off its slot.
  const M3_CARD record = playerPool->TakeOut(*card);
  StopLoading(cell, false, false, false, {});
  co_await Completion([&](Action landed) {
    M3Table::instance()->AddCardToTable(cell.row, cell.column, *card, record, landed);
  });

  M3Globals::ResetCardVisualCallback(card->Require<MORLAK_KIT::CardVisual>());
  playerPool->IssueNewCard();
  playerPool->ResetCardPos({});
  co_await Completion([&](Action counted) { CheckDirections(cell, counted); });

  // The ring was stopped above, so this call reaches the last branch and ends the turn.
  StopLoading(cell, false, /*_only_reset_callback=*/true, false, {});
  CallIfSet(finishCallback);
}

void M3Player::CheckDirections(M3_CELLS _interestCell, Action _finishCallback) {
  StartRoutine(Scan(_interestCell, std::move(_finishCallback)));
}

Routine M3Player::Scan(M3_CELLS cell, Action finishCallback) {
  // UpdateCombo clears these only when it pays a bonus, so the count of a single line would
  // otherwise carry over. They are fields, as is the direction, so a seat can run only one scan at
  // a time.
  comboCounter = comboTempScore = 0;
  currentDirection = DIRECTION::CENTER_OBTUSE;
  while (currentDirection != DIRECTION::NULL_DIRECTION) {
    co_await IntirateDirection(cell);
    currentDirection = M3Globals::GetNextDirection(currentDirection);
  }
  M3Mask::instance()->MaskOff();
  UpdateCombo(std::move(finishCallback));
}

// A shape that does not score takes no time.
Routine M3Player::IntirateDirection(M3_CELLS _interestCell) {
  const CellList line = M3Globals::GetCellsByDirectionAndMain(currentDirection, _interestCell);
  // A line with a gap is dropped here, before its cards are matched.
  if (!M3Globals::IsCellsHasCards(line)) co_return;
  const SCORE_RULES kind = M3Globals::GetMatchScore(line);
  const int points = rules::Points(kind);
  if (points == 0) co_return;

  M3Globals::LilDelay(M3SilentEcho::PlayCardPass, kLineCueDelay);
  ++comboCounter;
  comboTempScore += points;
  Announce(fmt::format("{} +{}", CaptionOf(kind), points));
  AddPoints(points);
  co_await Highlight(line);
}

void M3Player::UpdateCombo(Action _finishCallback) {
  const int bonus = rules::MultiLineBonus(comboTempScore, comboCounter);
  if (bonus == 0) return CallIfSet(_finishCallback);
  Announce(fmt::format("COMBO X{}", comboCounter));
  // Cleared after the caption has used the counter. The delayed payment does not need them, as it
  // holds its own copy of the bonus.
  comboCounter = comboTempScore = 0;
  M3Globals::LilDelay([=, this] { PayCombo(bonus, _finishCallback); }, M3Globals::COMBO_TOTAL_SHOW_TIME);
}

void M3Player::PayCombo(int bonus, Action finishCallback) {
  AddPoints(bonus);
  if (IsPerson()) {
    M3SilentEcho::PlayWin();
    Vibrate(VibrationSystem::DurationType::MEDIUM_SHORT);
  }
  // The callback goes with the message and runs when it is gone, so the end of the turn waits for
  // the total.
  M3Notifier::instance()->Notify(fmt::format("TOTAL {}", bonus), std::move(finishCallback), false, false);
}

}  // namespace kelvor::Match3
