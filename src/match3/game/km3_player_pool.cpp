/*
 * Shows the seats and fills them one by one. Seat 0 takes its name and picture from the client's
 * side of the profile, the others from the opponent's, which must be stored there beforehand.
 */
#include "match3/game/km3_player_pool.h"

#include "lobby/profile/kelvor_gold_profile.h"
#include "match3/km3_console.h"

namespace kelvor::KelvorMatch3 {

void KM3PlayerPool::ShowSeats(bool shown) {
  for (const Ref<KM3Player>& seat : m_AllPlayers) seat->node().SetActive(shown);
}

void KM3PlayerPool::Initialize4Players(KM3Deck& deck) {
  ShowSeats(true);
  KM3Console::Out("KM3PlayerPool", "Initialize4Players()");
  auto& profile = *KelvorExtras::KelvorGoldProfile::instance();
  for (const Ref<KM3Player>& seat : m_AllPlayers) {
    // With more than two seats, all but the first would show the same opponent.
    const bool isPlayer = seat == m_AllPlayers.front();
    seat->AddProfilePhoto(isPlayer ? profile.ClientPic() : profile.opponentPic);
    seat->AddPlayerName(table::ShortName(isPlayer ? profile.ClientName() : profile.opponentName));
    seat->Add4Cards(deck);
    seat->FirstTime = FirstTime;
  }
}

}  // namespace kelvor::KelvorMatch3
