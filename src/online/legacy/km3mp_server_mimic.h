// KM3MPServerMimic: plays the match server's part by hand, by calling the controller. It fits two seats.
#pragma once

#include "online/game/km3mp_game_controller.h"

namespace kelvor::KelvorMatch3MP {

class KM3MPServerMimic : public Component {
 public:
  Ref<KM3MPGameController> gameController;

  // Clubs, diamonds, hearts, spades; ace to king within each.
  static KelvorCards BuildDeck();

  void ClientReady() { gameController->Init(); }
  void ServerGameInit() { gameController->OnServerGameInitializeListener(kClientId, BuildDeck()); }
  // Opens the turn of a random seat, with random scores.
  void ServerTogglePlayer();
  // Seat 1 plays one of its first four cards to the first cell.
  void ServerAIPlayed();
  // Without scores, which the controller refuses.
  void ServerGameEnd() { gameController->OnServerGameEndListener({}); }

 private:
  static constexpr int kClientId = 0;

  void OnStart() override;
  static void OnClientPlayCard(int playerID, int cardID, const KelvorCard& playCard, int row, int column,
                               float waitTime);
};

}  // namespace kelvor::KelvorMatch3MP
