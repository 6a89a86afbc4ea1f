/*
 * Shows the seats' views and gives each seat its player type and its own run of cards, in seat
 * order.
 */
#include "online/game/km3mp_player_pool.h"

#include <stdexcept>

#include "online/km3mp_console.h"

namespace kelvor::KelvorMatch3MP {

void KM3MPPlayerPool::Initialize4Players(const KelvorCards& allPlayerStockCards) {
  KM3MPConsole::Out("KM3PlayerPool", "Initialize4Players()");
  ShowViews(true);
  if (m_AllPlayerNames.size() != m_AllPlayerProfileSprites.size() ||
      m_AllPlayerNames.size() != m_AllPlayers.size()) {
    throw std::logic_error("Playerpool not set properly!");
  }
  auto next = allPlayerStockCards.begin() + std::ssize(rules::kStartCells);
  // Whole division: 10 cards for 4 seats give 2 each, and the last 2 go to nobody.
  const auto sliceSize = (allPlayerStockCards.end() - next) / TotalPlayer();
  for (const Ref<KelvorPlayer>& seat : m_AllPlayers) {
    // The members must be bound to the seats by now. A seat without the local member becomes
    // virtual, even an empty one.
    seat->SetPlayerType(seat->IsBoundToLocalMember() ? PlayerType::LOCAL_PLAYER : PlayerType::VIRTUAL_PLAYER);
    seat->InitializePlayerStock({next, next + sliceSize});
    next += sliceSize;
  }
}

void KM3MPPlayerPool::ShowViews(bool shown) {
  for (const Ref<KelvorPlayer>& seat : m_AllPlayers) seat->playerVisual->node().SetActive(shown);
}

}  // namespace kelvor::KelvorMatch3MP
