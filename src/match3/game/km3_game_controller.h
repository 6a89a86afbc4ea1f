// KM3GameController: sets a game up (switch, background, deck, board, hands) and hands it to the turn loop.
#pragma once

#include "platform/ui/image.h"

namespace kelvor {
class ToggleSlider;
}

namespace kelvor::KelvorMatch3 {

class KM3Board;
class KM3Deck;
class KM3GamePlayLoop;
class KM3PlayerPool;

class KM3GameController : public Component {
 public:
  Ref<KM3Deck> m_Deck;
  Ref<KM3Board> m_Board;
  Ref<KM3PlayerPool> m_PlayerPool;
  Ref<KM3GamePlayLoop> m_GamePlayLoop;
  Ref<Image> gameplayThemeBG;
  Ref<ToggleSlider> m_AIAssistSlider;
  // This is the player's first game, with the tutorial's deck, hints and messages.
  bool AiPredefienedMoves = false;
  // Every turn of the player gets a hint.
  bool AiAssistMode = false;

  // Whether a game of this scene has been started.
  static bool IsInGame();
  static void SetIsInGame(bool inGame);

  // Whether no game was ever started. FirstTime also notes that one now is, so it is true only once.
  static bool IsFirstGameAhead();
  static bool FirstTime();

  void Init();

 private:
  void OnWake() override { SetIsInGame(false); }
  void BindAssistSwitch();
  Routine LayTable();
};

}  // namespace kelvor::KelvorMatch3
