// AvatarUI: a seat's picture, name and score box.
#pragma once

#include "cardkit/profiles/profile_slots.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvor {

class AvatarUI : public Component {
 public:
  Ref<Image> AvatarImage;
  Ref<Text> AvatarName;
  // Its parent is the score box.
  Ref<Text> ScoreText;
  Ref<Image> BorderImage;
  // SetScoreboxView uses this and TopDownPosition as local positions, so both are measured from
  // the score box's parent.
  Vec2 SidePanelPosition;
  Vec2 TopDownPosition;

  Ref<Image> GetProfilePicImage() const { return AvatarImage; }
  Ref<Text> GetAvatarText() const { return AvatarName; }
  Ref<Text> GetScoreText() const { return ScoreText; }
  // The border goes with the picture; name and score stay as they are.
  void HideProfilePic() { SetPictureShown(false); }
  void ShowProfilePic() { SetPictureShown(true); }
  void SetScoreboxView(ProfileViewOptions option);
  void HideScorePanel() { ScoreBox().SetActive(false); }

 private:
  // ScoreText must have a parent node. Moving or hiding that parent takes the text along.
  Node& ScoreBox() const { return *ScoreText->node().Parent(); }
  void SetPictureShown(bool shown);
};

}  // namespace kelvor
