/*
 * Covers all hands with the overlay, then either shows the scores of a full board or uncovers the
 * current seat and advances the index.
 */
#include "online/game/km3mp_game_play_loop.h"

#include "online/ui/km3mp_ui_manager.h"

namespace kelvor::KelvorMatch3MP {

void KM3MPGamePlayLoop::Init() {
  for (const Ref<KelvorPlayer>& seat : m_AllPlayers) seat->ToggleOverlay(true);
  if (m_Board->IsBoardFull()) {
    KM3MPSoundUtility::PlayWin();
    return uIManager->ShowScore(m_AllPlayers);
  }
  KM3MPSoundUtility::PlayTurnDone();
  m_AllPlayers.at(m_CurrentPlayerIndex)->ToggleOverlay(false);
  // Wraps round: with four seats, 3 is followed by 0.
  m_CurrentPlayerIndex = (m_CurrentPlayerIndex + 1) % static_cast<int>(m_AllPlayers.size());
}

}  // namespace kelvor::KelvorMatch3MP
