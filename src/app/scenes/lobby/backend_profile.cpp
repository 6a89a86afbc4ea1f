/*
 * Puts the PlayerProfile component on an object without size and builds the profile toast on a
 * layer of its own. The toast's strip rests above the top edge, and a hidden mark below that edge
 * serves as its target point. Title and text start empty, and a table gives a caption, a colour
 * and an icon for three kinds of notice.
 */
#include "app/scenes/lobby/lobby.h"
#include "app/theme/widgets.h"
#include "lobby/backend/player_profile.h"
#include "lobby/backend/profile_toast_notification.h"

namespace kelvor::scenes {
namespace {

using namespace theme;
using namespace IdentityAndSocial;

void AddProfileToast(Node& root) {
  Node& layer = AddLayer(root, "profile toast layer", SortingLayer::Toast);
  Node& strip = layer.AddChild("profile toast").Anchored(Anchor::Top).At(0, 160).Sized(860, 170);
  AddShadow(strip);
  AddRounded(strip, "face", {}, kNight, 40).node().Stretched();
  AddOutline(strip, "edge", {}, kGold).node().Stretched();

  auto& toast = strip.Add<ProfileToastNotification>();
  // The mark is a child of the layer, as the strip is, and has the same anchor, so their positions
  // compare directly: from y 160 to y -260 is 420 units down.
  toast.m_TargetPoint =
      layer.AddChild("profile toast target").Anchored(Anchor::Top).At(0, -260).SetActive(false);
  toast.m_ProfilePicture = AddAvatar(strip, "profile toast picture", 120);
  toast.m_ProfilePicture->node().Parent()->Anchored(Anchor::Left).At(95, 0);
  toast.m_TitleText = AddLabel(strip, "profile toast title", "", Aligned(kCaption, Anchor::Left), {}, kMist);
  toast.m_TitleText->node().Stretched(185, 26, 140, 96);
  toast.m_Text = AddLabel(strip, "profile toast text", "", Aligned(kLabel, Anchor::Left), {});
  toast.m_Text->node().Stretched(185, 74, 140, 28);
  toast.m_IconIndicator = AddPicture(strip, "profile toast icon", "icons/info", {68, 68});
  toast.m_IconIndicator->node().Anchored(Anchor::Right).At(-80, 0);
  toast.m_ProfileTypeEntities = {
      {ProfileNotifyType::NORMAL, "YOUR PROFILE", kMint, Art("icons/check")},
      {ProfileNotifyType::WARNING, "PLEASE NOTE", kGold, Art("icons/info")},
      {ProfileNotifyType::ERROR, "SOMETHING WENT WRONG", Color::Hex(0xff8a99), Art("icons/warning")}};
}

}  // namespace

void AddBackendProfile(Node& root) {
  root.AddChild("backend profile").Sized(0, 0).Add<PlayerProfile>();
  AddProfileToast(root);
}

}  // namespace kelvor::scenes
