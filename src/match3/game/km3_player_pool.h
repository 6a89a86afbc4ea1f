// KM3PlayerPool: keeps the seats hidden until the deal, then gives each its name, picture and cards.
#pragma once

#include "match3/pieces/km3_player.h"

namespace kelvor::KelvorMatch3 {

class KM3PlayerPool : public Component {
 public:
  // Seat 0 is the player's.
  Players m_AllPlayers;
  // Guides the seats' opening turns. The script is written for two seats.
  bool FirstTime = false;

  void Initialize4Players(KM3Deck& deck);

 private:
  void OnStart() override { ShowSeats(false); }
  void ShowSeats(bool shown);
};

}  // namespace kelvor::KelvorMatch3
