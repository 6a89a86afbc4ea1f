/*
 * Loads a coin balance at start, and saves and redraws it after each win or loss.
 */
#include "cardkit/tricks/extras/coin_system.h"

#include <algorithm>
#include <climits>

#include "platform/engine/scene/scenes.h"
#include "platform/storage/preferences.h"

namespace kelvor::MORLAK_KIT {
namespace {

constexpr std::int64_t kLeastAfterALoss = 500;

}  // namespace

void CoinSystem::OnStart() {
  Use<Scenes>().KeepAcrossScenes(node());
  LoadCoinData();
  UpdateInUI();
}

// The sum is made in 64 bits, so doubling a large stake cannot overflow; SetBalance then caps it
// at INT_MAX.
void CoinSystem::AddCoins() { SetBalance(TotalCoins + std::int64_t{2} * m_Cost); }

// A balance of 600 less 200 would be 400, so it becomes 500.
void CoinSystem::DeductCoins() { SetBalance(std::max(std::int64_t{TotalCoins} - m_Cost, kLeastAfterALoss)); }

void CoinSystem::SetBalance(std::int64_t coins) {
  TotalCoins = static_cast<int>(std::min<std::int64_t>(coins, INT_MAX));
  SaveCoinData();
  UpdateInUI();
}

void CoinSystem::SaveCoinData() const { Use<Preferences>().SetInt(coinDataKey, TotalCoins); }

// With nothing stored, the current TotalCoins stands.
void CoinSystem::LoadCoinData() { TotalCoins = Use<Preferences>().GetInt(coinDataKey, TotalCoins); }

void CoinSystem::UpdateInUI() const {
  if (m_CoinText) m_CoinText->SetText(std::to_string(TotalCoins));
}

}  // namespace kelvor::MORLAK_KIT
