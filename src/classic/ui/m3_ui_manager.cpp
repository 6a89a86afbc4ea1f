/*
 * Drives the panels over the table: the rules, the exit dialog and the final scores. Init must run
 * first, since it gathers the score cards into the list that the other methods walk and connects
 * the Back key to the rules panel. While the rules are open, rulesBootup_ holds which form is
 * shown, and closing them empties it.
 */
#include "classic/ui/m3_ui_manager.h"

#include "cardkit/dialogs/confirmation_panel.h"
#include "cardkit/dialogs/rules_panel.h"
#include "classic/game/m3_game_manager.h"
#include "classic/loading/scene_loader.h"
#include "classic/m3_globals.h"
#include "classic/seats/m3_player.h"
#include "classic/ui/m3_silent_echo.h"
#include "platform/engine/host/input.h"

namespace kelvor::Match3 {

void M3UIManager::Init() {
  scoreCard->SetActive(false);
  scoreCards = {{player1Card, player1Avater, player1Name, player1Score, player1Rank, player1Border},
                {player2Card, player2Avater, player2Name, player2Score, player2Rank, player2Border},
                {player3Card, player3Avater, player3Name, player3Score, player3Rank, player3Border},
                {player4Card, player4Avater, player4Name, player4Score, player4Rank, player4Border}};
  // Has to follow the filling of scoreCards, or there would be nothing to hide.
  HideAllCards();
  rulezPanel->Require<RulesPanel>().onBackKey = [this] { CloseRulesByBackKey(); };
}

// Whatever is open over the table has taken the key before this sees it.
void M3UIManager::OnUpdate() {
  if (Use<Input>().BackPressed()) ShowExitWindow();
}

void M3UIManager::CloseRulesByBackKey() {
  // Empty means the rules are already closed, so a late key press neither hides them again nor
  // starts the game.
  if (!rulesBootup_) return;
  // The first-run form has only its okay button, which also starts the game.
  const bool bootup = *rulesBootup_;
  // This call resets rulesBootup_, which is why its value was copied first.
  HideHowToPlay(bootup);
  if (bootup) StartGame();
}

void M3UIManager::ShowHowToPlay(bool bootup) {
  rulesBootup_ = bootup;
  bootup ? ShowRulePanelOkey() : ShowRulePanelCross();
  rulezPanel->Require<RulesPanel>().ShowPanel();
}

// It leaves the buttons in the other form, for the next opening.
void M3UIManager::HideHowToPlay(bool bootup) {
  rulesBootup_.reset();
  bootup ? ShowRulePanelCross() : ShowRulePanelOkey();
  rulezPanel->Require<RulesPanel>().HidePanel();
}

void M3UIManager::ShowRulePanelOkey() {
  okey->SetActive(true);
  cross->SetActive(false);
}

void M3UIManager::ShowRulePanelCross() {
  // Also heard when the first-run form closes, because HideHowToPlay(true) comes through here.
  M3SilentEcho::PlayButtonClick();
  okey->SetActive(false);
  // Both buttons are hidden at first, and the cross comes up after the delay.
  cross->SetActive(false);
  // If the first-run form has come up meanwhile, a cross would close it without starting the game.
  M3Globals::LilDelay([this] { cross->SetActive(!okey->IsActive()); },
                      M3Globals::HOW_TO_PLAY_CROSS_POPUP_TIME);
}

void M3UIManager::StartGame() { M3gameManager::instance()->StartGame(); }

void M3UIManager::ShowExitWindow() {
  M3SilentEcho::PlayButtonClick();
  const Ref<ConfirmationPanel> dialog = ConfirmationPanel::instance();
  // Yes leaves for the main menu, while No only hides the dialog and the game stays as it is.
  dialog->ShowConfirmationPanel(
      ConfirmationPanel::DEFAULT_QUIT_MESSAGE, {this, [this] { GoBackToMainMenu(); }},
      {this, [dialog] { dialog->HideConfirmationPanel(); }}, "Yes", "No", "Confirm");
}

void M3UIManager::GoBackToMainMenu() {
  M3SilentEcho::PlayButtonClick();
  SceneLoader::instance()->LoadMainMenu(false);
}

void M3UIManager::ReloadScene() { SceneLoader::instance()->ReloadCurrentGameScene(); }

void M3UIManager::HideAllCards() {
  for (const SCORE_CARD& card : scoreCards) card.scoreCard->SetActive(false);
}

void M3UIManager::ShowScoreCard(const std::vector<Ref<M3Player>>& _m3Players) {
  M3SilentEcho::PlayWin();
  // Stops at the shorter of the two lists. With two seats the third and fourth cards stay hidden,
  // as Init left them, and a fifth seat would get no card. The order of the seats passed in
  // decides which card each one gets.
  for (std::size_t i = 0; i < _m3Players.size() && i < scoreCards.size(); ++i) {
    const M3Player& seat = *_m3Players[i];
    const SCORE_CARD& card = scoreCards[i];
    card.scoreCard->SetActive(true);
    card.avater->sprite = seat.GetAvaterSprite();
    card.name->SetText(seat.GetName());
    card.score->SetText(std::to_string(seat.GetScore()));
    Highlight(seat, card);
  }
  // Shown last, when the cards are already filled in.
  scoreCard->SetActive(true);
}

void M3UIManager::Highlight(const M3Player& _m3Player, const SCORE_CARD& _scoreCard) {
  // Only the person's own card turns white; the others keep the colours they have in the scene.
  if (_m3Player.GetPlayerType() != PLAYER_TYPE::MAIN) return;
  _scoreCard.rank->color = _scoreCard.border->color = _scoreCard.name->color = _scoreCard.score->color =
      kWhite;
}

}  // namespace kelvor::Match3
