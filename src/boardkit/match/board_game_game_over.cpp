/*
 * Shows one of three result menus, fading its background in and growing its panel from nothing.
 * The three public shows differ only in the parts and the animator state they hand to Show, which
 * also hides the other two menus. A delayed show goes through a timer kept for its result, and a
 * click on a wired button ends in HideAllMenu.
 */
#include "boardkit/match/board_game_game_over.h"

#include "boardkit/optional_parts.h"

namespace kelvor::DurvUI {

void BoardGameGameOver::OnStart() {
  Wire({m_WinPlayAgainButton, m_LosePlayAgainButton, m_DrawPlayAgainButton}, OnPlayAgainClicked,
       m_PlayAgainButtonEvent);
  Wire({m_WinMenuButton, m_LoseMenuButton, m_DrawMenuButton}, m_MenuButtonEvent, OnMenuClicked);
  HideAllMenu();
}

void BoardGameGameOver::Wire(std::initializer_list<Ref<Button>> buttons, Event<>& first, Event<>& second) {
  for (const Ref<Button>& button : buttons) {
    RelayClick(button, this, first, second);
    // RelayClick checks for a missing button itself, but this direct use needs its own check.
    if (button) button->OnClick.Add(this, [this] { HideAllMenu(); });
  }
}

void BoardGameGameOver::ShowWinMenu() {
  Show(m_WinMenu, m_WinBackground, m_WinPanel, m_WinEmojiAnimator, "4");
}

void BoardGameGameOver::ShowLoseMenu() {
  Show(m_LoseMenu, m_LoseBackground, m_LosePanel, m_LoseEmojiAnimator, "0");
}

void BoardGameGameOver::ShowDrawMenu() {
  Show(m_DrawMenu, m_DrawBackground, m_DrawPanel, m_DrawEmojiAnimator, "2");
}

void BoardGameGameOver::ShowLater(Timer& timer, float time, void (BoardGameGameOver::*show)()) {
  // Without the cancel an earlier wait would still run: a win asked for in 2 seconds and then in 5
  // should come once, after 5.
  timer.Cancel();
  timer = Delay(time, std::bind_front(show, this));
}

void BoardGameGameOver::Show(const Ref<Node>& menu, const Ref<CanvasGroup>& background,
                             const Ref<Node>& panel, const Ref<Animator>& emoji,
                             std::string_view emojiState) {
  // The three menus share both tweens, so one still running from an earlier show has to stop
  // before its handle is reused.
  fade_.Kill();
  growth_.Kill();
  // A result that has no menu still hides the others.
  for (const Ref<Node>& each : {m_WinMenu, m_LoseMenu, m_DrawMenu}) ShowIfSet(each, each == menu);
  if (background) {
    background->alpha = 0;
    fade_ = tween::Fade(this, background, 1, m_fadeTime);
  }
  if (emoji) emoji->Play(emojiState);
  if (panel) {
    // The panel starts from 0 on every show, and OutBack carries it a little past 1 before it
    // settles.
    panel->SetScale(0);
    growth_ = tween::Scale(this, panel, 1, m_scaleTime).SetEase(Ease::OutBack);
  }
}

void BoardGameGameOver::HideAllMenu() {
  // A growth still running would enlarge its panel again after the reset below.
  growth_.Kill();
  for (const Ref<Node>& menu : {m_WinMenu, m_LoseMenu, m_DrawMenu}) ShowIfSet(menu, false);
  for (const Ref<Node>& panel : {m_WinPanel, m_LosePanel}) {
    if (panel) panel->SetScale(0);
  }
}

}  // namespace kelvor::DurvUI
