// BoardGameGameOver: the win, lose and draw panels, of which one shows at a time.
#pragma once

#include <string_view>

#include "platform/engine/core/single_instance.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/effects/animator.h"

namespace kelvor::DurvUI {

// Any part may be left out.
class BoardGameGameOver : public Component, public SingleInstance<BoardGameGameOver> {
 public:
  float m_scaleTime = 0.3f;
  float m_fadeTime = 0.3f;
  Ref<Node> m_WinMenu, m_LoseMenu, m_DrawMenu;
  Ref<CanvasGroup> m_WinBackground, m_LoseBackground, m_DrawBackground;
  Ref<Node> m_WinPanel, m_LosePanel, m_DrawPanel;
  // They play the states "4", "0" and "2".
  Ref<Animator> m_WinEmojiAnimator, m_LoseEmojiAnimator, m_DrawEmojiAnimator;
  Ref<Button> m_WinPlayAgainButton, m_LosePlayAgainButton, m_DrawPlayAgainButton;
  Ref<Button> m_WinMenuButton, m_LoseMenuButton, m_DrawMenuButton;

  // A click raises its two events in the order they stand here, and then hides the panel.
  Event<> OnPlayAgainClicked, m_PlayAgainButtonEvent;
  Event<> m_MenuButtonEvent, OnMenuClicked;

  void ShowWinMenu();
  void ShowLoseMenu();
  void ShowDrawMenu();
  // So many seconds from now, in place of a waiting show of the same result.
  void ShowWinMenu(float time) { ShowLater(winTimer_, time, &BoardGameGameOver::ShowWinMenu); }
  void ShowLoseMenu(float time) { ShowLater(loseTimer_, time, &BoardGameGameOver::ShowLoseMenu); }
  void ShowDrawMenu(float time) { ShowLater(drawTimer_, time, &BoardGameGameOver::ShowDrawMenu); }
  void HideAllMenu();

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override;

  void Wire(std::initializer_list<Ref<Button>> buttons, Event<>& first, Event<>& second);
  void ShowLater(Timer& timer, float time, void (BoardGameGameOver::*show)());
  void Show(const Ref<Node>& menu, const Ref<CanvasGroup>& background, const Ref<Node>& panel,
            const Ref<Animator>& emoji, std::string_view emojiState);

  Timer winTimer_, loseTimer_, drawTimer_;
  Tween fade_, growth_;
};

}  // namespace kelvor::DurvUI
