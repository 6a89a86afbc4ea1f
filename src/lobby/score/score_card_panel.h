// ScoreCardPanel: the window at the end of a match, with its two best seats. It neither ranks nor pays.
#pragma once

#include <string>

#include "platform/engine/core/single_instance.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvor::KelvorExtras {

struct ScoreCardData {
  Sprite ProfilePic;
  std::string username;
  int score = 0;
};

struct ScoreCardVisual {
  Ref<Image> ProfilePic;
  Ref<Text> username;
  Ref<Text> scoreText;
  // For a seat without a picture.
  Sprite defaultPic;

  void Set(const ScoreCardData& data) const;
};

class ScoreCardPanel : public Component, public SingleInstance<ScoreCardPanel> {
 public:
  // Carries a canvas group.
  Ref<Node> panel;
  // The frame that pops in and out.
  Ref<Node> panelRoot;
  // What celebrates a win.
  Ref<Node> VFX;
  Ease tweenEase = Ease::InOutFlash;
  ScoreCardVisual card01;
  ScoreCardVisual card02;
  // Raised once the window is hidden. Listeners stay until they remove themselves or their owner is gone.
  Event<> OnScoreCardCloseObservers;

  void Show(const ScoreCardData& first, const ScoreCardData& second, bool isWin);
  void Hide();
  void OnClickOkey() { Hide(); }

 private:
  struct Pose {
    float alpha;
    float scale;
  };
  static constexpr Pose kHidden{0, 0.1f};
  static constexpr Pose kShown{1, 1};
  // From a showing until the next hiding begins.
  bool shown_ = false;

  void OnWake() override { BecomeInstance(); }
  void OnStart() override;
  Tween Pop(Pose from, Pose to);
};

}  // namespace kelvor::KelvorExtras
