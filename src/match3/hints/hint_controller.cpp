/*
 * Answers the turn event by pulsing two highlights, one on the cell of the board's greedy move and
 * one on the anchor of its card. They loop until the next counted turn or a placement clears them.
 */
#include "match3/hints/hint_controller.h"

namespace kelvor::KelvorMatch3 {
namespace {

constexpr int kHintedTurns = 3;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseStartScale = 0.01f;

}  // namespace

void HintController::OnTurn(KM3Player& seat) {
  // Turns of every seat count, so with two seats and the player first, hints fall on turns 1 and
  // 3.
  if (hintCount >= kHintedTurns) return;
  ++hintCount;
  ClearHighlights();
  const Move move = seat.IsClient() ? m_Board->GreedyMove(seat.GetCards()) : Move{};
  if (!move) return;

  Node& anchorHighlight = *seat.All4CardAnchorsHighlights().at(move.card->indexInPlayerCardHolder);
  anchorHighlight.BringToFront();
  tweener1 = Pulse(m_BoardHighLight->SetPosition(move.cell->node().Position()));
  tweener2 = Pulse(anchorHighlight);
}

Tween HintController::Pulse(Node& highlight) {
  highlight.SetActive(true).SetScale(kPulseStartScale);
  return tween::Scale(this, highlight, 1, kPulseSeconds).SetLoops(kForever);
}

void HintController::ClearHighlights() {
  // The pulses loop forever, so they are stopped here and not merely hidden.
  tweener1.Kill();
  tweener2.Kill();
  m_BoardHighLight->SetActive(false);
  HintSource::ClearHighlights();
}

}  // namespace kelvor::KelvorMatch3
