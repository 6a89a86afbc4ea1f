// M3UIManager: what stands around the classic board: the rules, the way out and the result.
#pragma once

#include <optional>

#include "platform/engine/core/single_instance.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvor::Match3 {

class M3Player;

// One seat's line in the result. The scene writes the rank.
struct SCORE_CARD {
  Ref<Node> scoreCard;
  Ref<Image> avater;
  Ref<Text> name;
  Ref<Text> score;
  Ref<Text> rank;
  Ref<Image> border;
};

// Neither the rules nor the exit question stops the turns.
class M3UIManager : public Component, public SingleInstance<M3UIManager> {
 public:
  Ref<Node> scoreCard;
  // Carries a RulesPanel. `okey` closes it on the first run and `cross` during a game.
  Ref<Node> rulezPanel;
  Ref<Node> cross;
  Ref<Node> okey;
  // Owns the game's timers; see M3Globals::LilDelay.
  Ref<Node> helper;
  Ref<Node> player1Card, player2Card, player3Card, player4Card;
  Ref<Image> player1Avater, player2Avater, player3Avater, player4Avater;
  Ref<Text> player1Name, player2Name, player3Name, player4Name;
  Ref<Text> player1Score, player2Score, player3Score, player4Score;
  Ref<Text> player1Rank, player2Rank, player3Rank, player4Rank;
  Ref<Image> player1Border, player2Border, player3Border, player4Border;

  // `bootup` is the first-run form.
  void ShowHowToPlay(bool bootup);
  void HideHowToPlay(bool bootup);
  void StartGame();
  void ShowExitWindow();
  void GoBackToMainMenu();
  void ReloadScene();
  // Best first; at most four are shown.
  void ShowScoreCard(const std::vector<Ref<M3Player>>& _m3Players);

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override { Init(); }
  void OnUpdate() override;
  // As the button of the form that shows.
  void CloseRulesByBackKey();
  void Init();
  void HideAllCards();
  static void Highlight(const M3Player& _m3Player, const SCORE_CARD& _scoreCard);
  void ShowRulePanelOkey();
  void ShowRulePanelCross();

  std::vector<SCORE_CARD> scoreCards;
  // Whether the rules are open, and in which form.
  std::optional<bool> rulesBootup_;
};

}  // namespace kelvor::Match3
