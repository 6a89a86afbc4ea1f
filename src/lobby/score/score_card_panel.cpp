/*
 * Fills two cards and pops their window in and out by fading the panel and scaling its frame
 * together. Listeners hear of the closing after the shrinking has ended and the panel is inactive.
 */
#include "lobby/score/score_card_panel.h"

#include "platform/ui/back_key_route.h"

namespace kelvor::KelvorExtras {

// A card that lacks one of its three parts is left wholly untouched.
void ScoreCardVisual::Set(const ScoreCardData& data) const {
  if (!ProfilePic || !username || !scoreText) return;
  ProfilePic->sprite = data.ProfilePic ? data.ProfilePic : defaultPic;
  username->SetText(data.username);
  scoreText->SetText(std::to_string(data.score));
}

void ScoreCardPanel::OnStart() {
  panel->SetActive(false);
  Use<BackKeyRoute>().Add(*this, {[this] { return shown_; }, [this] { OnClickOkey(); }});
}

void ScoreCardPanel::Show(const ScoreCardData& first, const ScoreCardData& second, bool isWin) {
  VFX->SetActive(false);
  panel->SetActive(true);
  shown_ = true;
  Pop(kHidden, kShown).OnComplete([this, isWin] { VFX->SetActive(isWin); });
  card01.Set(first);
  card02.Set(second);
}

void ScoreCardPanel::Hide() {
  // Cleared before the animation, so the back key stops answering while the window is still
  // shrinking.
  shown_ = false;
  Pop(kShown, kHidden).OnComplete([this] {
    panel->SetActive(false);
    OnScoreCardCloseObservers.Raise();
  });
}

// Jumps to `from` at once. Both tweens last equally long, so the returned one stands for the pair.
Tween ScoreCardPanel::Pop(Pose from, Pose to) {
  constexpr float kSeconds = 0.3f;
  CanvasGroup& group = panel->Require<CanvasGroup>();
  group.alpha = from.alpha;
  panelRoot->SetScale(from.scale);
  tween::Fade(this, group, to.alpha, kSeconds).SetEase(tweenEase);
  return tween::Scale(this, panelRoot, to.scale, kSeconds).SetEase(tweenEase);
}

}  // namespace kelvor::KelvorExtras
