/*
 * Builds the lobby's main screen, from the top bar down to the row of shortcuts, and the profile
 * editor that belongs to it. Two components on the safe area share the buttons: KelvorMenu
 * receives the two play buttons, and LowerBtns the settings, store, wheel and online buttons. A
 * button is placed before it gets a padlock, since the padlock takes its place from it. Clicks on
 * the profile, store and wheel look up their component's instance only when they happen.
 */
#include "app/catalogue.h"
#include "app/scenes/lobby/decor.h"
#include "app/scenes/lobby/lobby.h"
#include "app/scenes/lobby/top_bar.h"
#include "app/scenes/scenes.h"
#include "classic/loading/scene_loader.h"
#include "lobby/chips/chip_system.h"
#include "lobby/menu/kelvor_menu.h"
#include "lobby/menu/lower_btns.h"
#include "lobby/profile/kelvor_gold_profile.h"
#include "lobby/profile/profile_labels.h"
#include "lobby/rewards/chip_rewards.h"
#include "lobby/store/kelvor_gold_store.h"
#include "lobby/wheel/spin_system.h"

namespace kelvor::scenes {
namespace {

using namespace theme;
using namespace decor;
using namespace KelvorExtras;

// Heights above the bottom of the safe area. The logo takes what is left, so a banner only shrinks that.
constexpr float kShortcutsY = 185;
// These are the heights of centres, so they depend on how tall the buttons are. A shortcut reaches
// 185 + 264 / 2 = 317, which is just where this button starts: 385 - 136 / 2 = 317. A taller
// button or disc needs new heights here.
constexpr float kClassicY = 385;
constexpr float kOnlineY = 555;
constexpr float kPlayY = 750;
constexpr float kTaglineY = 935;

constexpr float kButtonWidth = 720;
constexpr float kShortcutSpacing = 280;
constexpr Vec2 kShortcutBadge{66, 66};

// Returns the portrait.
Node& AddProfileButton(Node& area) {
  Node& profile = area.AddChild("profile").Anchored(Anchor::TopLeft).At(296, -kTopBarCentre).Sized(520, 132);
  MakeButton(profile).OnClick.Bind(profile, [] { KelvorGoldProfile::instance()->EditProfile(); });

  // AddAvatar returns the picture inside a frame, so the place is set on the parent. That parent
  // is also what the profile editor gets as its button.
  Image& picture = AddAvatar(profile, "portrait", 132);
  picture.node().Add<ProfilePicSynchronizer>();
  Node& portrait = picture.node().Parent()->Anchored(Anchor::Left).At(66, 0);
  Node& badge = AddPicture(portrait, "badge", "ui/circle", {46, 46}, kGold).node().At(48, -46);
  AddPicture(badge, "icon", "icons/edit", {28, 28}, kBronze);

  constexpr float kTextX = 80;
  // Centred at 80, the text runs from -100 to 260, the right edge of a button 520 wide.
  constexpr float kTextWidth = 360;
  AddLabel(profile, "player name", "", Aligned(Sized(kHeading, 46), Anchor::Left), {kTextWidth, 62})
      .node()
      .At(kTextX, 20)
      .Add<ProfileNameSynchronizer>();
  AddLabel(profile, "profile hint", "Edit profile", Aligned(kCaption, Anchor::Left), {kTextWidth, 42}, kMist)
      .node()
      .At(kTextX, -30);
  return portrait;
}

Button& AddModeButton(Node& area, std::string name, std::string label, Tone tone, float y, float height) {
  Button& button = AddButton(area, std::move(name), std::move(label), tone, {kButtonWidth, height});
  button.node().Anchored(Anchor::Bottom).At(0, y);
  return button;
}

// A round button of the bottom row, with its picture rocking gently and its caption under it. It is
// tall enough for a tap on the caption to count.
Button& AddShortcut(Node& area, std::string name, std::string_view art, std::string caption, int column) {
  Node& disc = AddPicture(area, std::move(name), "ui/disc", {176, 264}).node();
  disc.Anchored(Anchor::Bottom).At(static_cast<float>(column) * kShortcutSpacing, kShortcutsY);
  // Columns -1, 0 and 1 rock with periods of 3.4, 4 and 4.6 seconds, so the icons drift out of
  // step.
  Sway(AddPicture(disc, "icon", art, {132, 132}).node(), 4 + 0.6f * static_cast<float>(column),
       [](Node& icon, float swing) { icon.SetRotation(6 * swing); });
  AddLabel(disc, "caption", std::move(caption), Sized(kLabel, 38), {240, 52}).node().At(0, -122);
  return MakeButton(disc);
}

// The padlock is no child of the button, so that it stays bright while that is dimmed.
void AddPadlock(Button& button, Vec2 offset) {
  Node& node = button.node();
  Node& padlock = AddPicture(*node.Parent(), node.Name() + " lock", "ui/lock_badge", {72, 72}).node();
  // Holds only for a button that is already placed and anchored at the bottom, as the sum assumes
  // the same parent and anchor. The store's button at (-280, 185) puts its padlock at (-214, 251).
  padlock.Anchored(Anchor::Bottom).SetAnchoredPosition(node.AnchoredPosition() + offset).SetActive(false);
  auto& checker = node.Add<ButtonDisableChecker>();
  checker.target = button;
  checker.disableOverlay = padlock;
}

void AddShortcuts(Node& area, LowerBtns& gate) {
  gate.storeBtn = AddShortcut(area, "store", "ui/store_icon", "Store", -1);
  gate.storeBtn->OnClick.Bind(&gate, [] { KelvorGoldStore::instance()->Init(); });
  AddPadlock(*gate.storeBtn, kShortcutBadge);

  gate.spinBtn = AddShortcut(area, "wheel", "wheel/icon", "Wheel", 0);
  gate.spinBtn->OnClick.Bind(&gate, [] { SpinSystem::instance()->Init(true); });
  AddPadlock(*gate.spinBtn, kShortcutBadge);

  Node& freeChips = AddShortcut(area, "free chips", "ui/chip_stack", "", 1).node();
  // The caption is created empty and handed to this component; the lookup depends on the name that
  // AddShortcut gives it.
  freeChips.Add<ShowRewardAds>().rewardAmountText = freeChips.Find("caption")->Require<Text>();
  Node& badge =
      AddPicture(freeChips, "badge", "ui/circle", {66, 66}, kRed).node().SetAnchoredPosition(kShortcutBadge);
  AddPicture(badge, "icon", "icons/video", {42, 42});
}

}  // namespace

// The bottom inset is 935 - 10 = 925, so moving the tagline also moves the logo on the loading
// screens.
Node& InLobbyLogoPlace(Node& node) { return node.Stretched(110, kTopBarHeight + 70, 110, kTaglineY - 10); }

void AddMainMenu(Node& root) {
  AddBackground(root);
  Node& area = AddSafeArea(root);
  auto& menu = area.Add<KelvorMenu>();
  auto& gate = area.Add<LowerBtns>();
  // A pointer into the catalogue, not a copy, so the catalogue has to outlive the menu.
  menu.KelvorMP = &Use<Catalogue>().online;

  InLobbyLogoPlace(AddLivingLogo(area));
  AddLabel(area, "tagline", "Three in a line", kLabel, {700, 60}, kMist)
      .node()
      .Anchored(Anchor::Bottom)
      .At(0, kTaglineY);

  Node& portrait = AddProfileButton(area);
  AddChipCounter(area).node().Parent()->Anchored(Anchor::TopRight).SetAnchoredPosition(kLobbyCounterPlace);
  gate.settingsBtn = AddSettingsButton(area);
  BindClick(*gate.settingsBtn, menu, &KelvorMenu::ShowSettings);

  menu.singlePlayerButton = AddModeButton(area, "play", "PLAY", Tone::Gold, kPlayY, 180);
  AddSubtitle(*menu.singlePlayerButton,
              "Against the computer · entry " + std::to_string(ChipSystem::kEntryFee));
  AddShine(*menu.singlePlayerButton);

  gate.multiplayerBtn = menu.multiPlayerButton =
      AddModeButton(area, "play online", "PLAY ONLINE", Tone::Blue, kOnlineY, 150);
  AddPadlock(*gate.multiplayerBtn, {kButtonWidth / 2 - 12, 62});

  AddModeButton(area, "classic", "CLASSIC", Tone::Green, kClassicY, 136).OnClick.Bind(&menu, [] {
    SceneLoader::instance()->LoadGameScene(kClassic, ScreenOrientation::Portrait);
  });

  AddShortcuts(area, gate);
  // Needs the portrait from above, and takes the root because the editor builds a layer of its
  // own.
  AddProfileEditor(root, portrait);
}

}  // namespace kelvor::scenes
