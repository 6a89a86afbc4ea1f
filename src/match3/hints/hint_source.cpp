/*
 * Subscribes to the board's placements and the loop's turns. Turns go to the derived class's
 * OnTurn, while a placement clears the highlights and moves the last-card mark.
 */
#include "match3/hints/hint_source.h"

#include "match3/game/km3_game_play_loop.h"

namespace kelvor::KelvorMatch3 {

void HintSource::OnStart() {
  ClearHighlights();
  m_Board->_OnCardPlacedObservers.Add(this, [this](KM3Cell& cell) { OnCardPlaced(cell); });
  m_GamePlayLoop->OnPlayCardObserver.Add(this, [this](KM3Player& seat) { OnTurn(seat); });
}

void HintSource::ClearHighlights() {
  for (const Ref<KM3Player>& seat : m_AllPlayers) seat->HideAnchorHighlights();
}

void HintSource::OnCardPlaced(KM3Cell& cell) {
  ClearHighlights();
  // The old mark goes before the new one is set, so one cell at a time carries it. The first
  // placement has none to remove.
  if (previousPlayedCell) previousPlayedCell->LastCardHighLight()->SetActive(false);
  previousPlayedCell = cell;
  cell.LastCardHighLight()->SetActive(true);
}

}  // namespace kelvor::KelvorMatch3
