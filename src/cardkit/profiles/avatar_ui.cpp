/*
 * Switches the picture together with its border, and shows the score box at the place its option
 * names; NONE leaves it where it stands.
 */
#include "cardkit/profiles/avatar_ui.h"

namespace kelvor {

void AvatarUI::SetScoreboxView(ProfileViewOptions option) {
  ScoreBox().SetActive(true);
  if (option == ProfileViewOptions::TOP_DOWN) ScoreBox().SetLocalPosition(TopDownPosition);
  if (option == ProfileViewOptions::SIDE_BY_SIDE) ScoreBox().SetLocalPosition(SidePanelPosition);
}

void AvatarUI::SetPictureShown(bool shown) {
  AvatarImage->node().SetActive(shown);
  BorderImage->node().SetActive(shown);
}

}  // namespace kelvor
