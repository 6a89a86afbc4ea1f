// KM3MPGamePlayLoop: one step of a turn order kept on this device. The server keeps the match's own.
#pragma once

#include "online/seat/kelvor_player.h"

namespace kelvor::KelvorMatch3MP {

class KM3MPUIManager;

class KM3MPGamePlayLoop : public Component {
 public:
  Ref<KM3MPBoard> m_Board;
  KelvorPlayers m_AllPlayers;
  Ref<KM3MPUIManager> uIManager;
  int m_CurrentPlayerIndex = 0;

  // Shows the result of a full board, or else lights the current seat's hand and moves on. No seat is asked
  // to play.
  void Init();
};

}  // namespace kelvor::KelvorMatch3MP
