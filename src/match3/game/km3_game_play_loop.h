// KM3GamePlayLoop: gives the turn to one seat after another until the board is full.
#pragma once

#include "match3/pieces/km3_player.h"

namespace kelvor::KelvorMatch3 {

class HintController2;
class KM3Board;
class KM3GameController;
class KM3UIManager;

class KM3GamePlayLoop : public Component {
 public:
  Ref<KM3Board> m_Board;
  Players m_AllPlayers;
  Ref<KM3UIManager> uIManager;
  Ref<HintController2> m_HintController;
  Ref<KM3GameController> m_GameController;
  Ref<Node> tutTxt;

  // With the seat whose turn begins.
  Event<KM3Player&> OnPlayCardObserver;

  // Starts the first turn; each turn's end starts the next.
  void Init() { GamePlayLoop(); }

 private:
  void GamePlayLoop();
  bool IsTutorialDueToClose() const;
  Routine CloseTutorial();
  void StartTurn();
  // With none, every hand is disabled.
  void EnableOnlyHandOf(const KM3Player* seat);
  KM3Player& CurrentSeat() const { return *m_AllPlayers.at(m_CurrentPlayerIndex); }

  int m_CurrentPlayerIndex = 0;
};

}  // namespace kelvor::KelvorMatch3
