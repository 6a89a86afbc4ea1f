/*
 * Checks the lobby's windows and bars as laid out and drawn: names, portraits, score card,
 * settings, top bar and the stakes' flight. Each journey starts in the lobby as a guest, then
 * opens a window through its button or its instance and reads nodes, bounds and texts. Windows
 * fade, so the waits between a tap and a check are part of what is checked. Some journeys open a
 * small scene called "table" of their own, to try a part outside the lobby.
 */
#include "app/scenes/lobby/top_bar.h"
#include "app/scenes/scenes.h"
#include "app/theme/dialogs.h"
#include "app/theme/widgets.h"
#include "journeys/lobby/lobby_journey.h"
#include "lobby/identity/new_login_panel.h"
#include "lobby/profile/kelvor_gold_profile.h"
#include "lobby/score/score_card_panel.h"
#include "lobby/store/kelvor_gold_store.h"
#include "lobby/wheel/spin_system.h"
#include "platform/engine/scene/scenes.h"
#include "shell/ui/settings_popup.h"

namespace kelvor::test {
namespace {

using namespace KelvorExtras;

class Screens : public LobbyJourney {
 protected:
  void SetUp() override {
    LaunchToLobby();
    EnterAsGuest();
  }

  // The text must arrive unchanged with markup switched off, so that tags appear as typed
  // characters. The size is checked apart from that: the drawn text has to fit the node's box,
  // however long the string is.
  void ExpectPlainAndInsideItsBox(const Node& node, const std::string& name) {
    const Text& label = node.Require<Text>();
    EXPECT_EQ(label.GetText(), name);
    EXPECT_FALSE(label.style.markup);
    EXPECT_LE(label.ShownSize().x, node.Size().x) << name;
    EXPECT_LE(label.ShownSize().y, node.Size().y) << name;
  }
};

TEST_F(Screens, AwkwardNamesAreShownPlainlyAndStayInTheirPlace) {
  // Four kinds of trouble: a very wide name, an empty one, several scripts with an emoji, and one
  // with unclosed tags.
  for (const std::string& name :
       {std::string(64, 'W'), std::string(), std::string("Мария 李雷 🙂 مريم"),
        std::string("<size=300><b><color=#ff0000>Big</color>")}) {
    // Picture 1, because picture 0 would show the login's name in place of the typed one.
    EditProfile(1, name);
    ExpectPlainAndInsideItsBox(*app->Find("player name"), name);
    ScoreCardPanel::instance()->Show({nullptr, name, 2'000'000}, {}, false);
    app->Wait(0.5);
    // Searches inside the first place's row, so that a name elsewhere on the card is not taken for
    // it.
    ExpectPlainAndInsideItsBox(*app->Find("first place")->Find("name"), name);
    app->Tap("ok");
    app->Wait(0.5);
  }
}

TEST_F(Screens, TheEditorScrollsToTheChosenPictureAndCancellingKeepsIt) {
  KelvorGoldProfile& profile = *KelvorGoldProfile::instance();
  // An index past the end settles on the last picture.
  profile.SetClientPicIndex(99);
  EXPECT_EQ(profile.ClientPic(), profile.profilePics.back());
  for (const int index : {15, 1}) {
    profile.SetClientPicIndex(index);
    app->TapWhenReady("profile");
    app->Wait(1);
    const Rect view = app->Find("portraits")->CanvasBounds();
    const Rect tile = app->Find("strip")->ChildAt(index).CanvasBounds();
    // Index 15 should rest 6 units inside the right edge of the view, and index 1 the same
    // distance inside the left edge, each within one unit.
    EXPECT_NEAR(index == 15 ? view.max.x - tile.max.x : tile.min.x - view.min.x, 6, 1);
    // A tap in the strip can choose another picture. Closing the window must drop that choice.
    app->Tap("portraits");
    CloseWindow("profile editor");
    EXPECT_EQ(profile.ClientPicIndex(), index);
  }
}

TEST_F(Screens, TheFirstPictureShowsTheLoginsNameInPlaceOfTheTypedOne) {
  EditProfile(0, "Typed");
  EXPECT_EQ(app->TextOf("player name"), "Facebook");
  // The label has to follow at once, with no frame in between.
  KelvorGoldProfile::instance()->Override("Someone else", nullptr);
  EXPECT_EQ(app->TextOf("player name"), "Someone else");
  // The login is reached through the store here, as the guest has already passed the entry window.
  app->TapWhenReady("store");
  LogIn("Maya");
  EXPECT_EQ(app->TextOf("player name"), "Maya");
  EXPECT_EQ(Use<Preferences>().GetString("KelvorGold_clientname"), "Maya");
}

TEST_F(Screens, TheScoreCardCelebratesOnlyAWinAndNeverShowsAnEarlierResult) {
  ScoreCardPanel& card = *ScoreCardPanel::instance();
  int closings = 0;
  card.OnScoreCardCloseObservers.Add(lifetime, [&] { ++closings; });
  card.Show({Art("avatars/female_1"), "Maya", 1240}, {Art("avatars/male_2"), "Bo", 980}, true);
  app->Until("celebration", 1);
  app->TapWhenReady("ok");
  // The observers hear of the closing only when the window has gone, not at the tap, and then
  // once.
  EXPECT_EQ(closings, 0);
  app->Wait(0.5);
  EXPECT_EQ(closings, 1);

  // The second result lacks a picture, which must give the default portrait and not the one left
  // from the first result.
  card.Show({nullptr, "Anika", 700}, {Art("avatars/female_1"), "Maya", 60}, false);
  app->Wait(1);
  EXPECT_FALSE(app->Shows("celebration") || app->Shows("1240"));
  EXPECT_TRUE(app->Shows("Anika") && app->Shows("700") && app->Shows("60"));
  EXPECT_EQ(card.card01.ProfilePic->sprite, Art("avatars/default"));
}

TEST_F(Screens, TheTopBarAsksBeforeItLeavesForTheLobby) {
  Use<Scenes>().Open("table", [](Node& root) { scenes::AddTopBar(theme::AddSafeArea(root)); });
  app->TapWhenReady("settings");
  app->Until("main menu", 1);
  CloseWindow("main menu");
  app->TapWhenReady("back");
  app->TapWhenReady("no");
  // Time enough for a wrongly started change of scene to show its loading screen.
  app->Wait(0.1);
  EXPECT_FALSE(app->Shows("loading screen"));
  app->TapWhenReady("back");
  app->TapWhenReady("yes");
  app->Until("loading screen", 1);
}

TEST_F(Screens, TheBackKeyReloadsTheLobbyAndPressesDoNotPileUp) {
  app->TapWhenReady("store");
  app->TapWhenReady("login");
  app->TapWhenReady("continue");
  // Through the login's use of the loading screen, and through the reloads themselves.
  for (int press = 0; press < 40; ++press) {
    app->Wait(0.12);
    app->Back();
  }
  app->Wait(2);
  EXPECT_FALSE(app->Shows("loading screen"));
  // One of them collected the reward, as its button does.
  EXPECT_FALSE(app->Shows("reward"));
  // The login's reward is in this sum once. A press that collected it again would raise it.
  EXPECT_EQ(Chips(), 3500);

  const Ref<Node> before = app->Find("play");
  app->Back();
  app->Wait(2);
  // The reference turns false when its node is destroyed, which proves that the lobby was built
  // anew and not just shown again.
  EXPECT_FALSE(before);
  // An exact list, so a lobby loaded twice would fail.
  EXPECT_EQ(Use<Scenes>().LoadedNames(), (std::vector<std::string>{scenes::kPersistent, scenes::kLobby}));
}

TEST_F(Screens, TheTopBarTakesTheHintSwitchOnlyWhenAskedTo) {
  for (const auto& [ignored, hidden] : {std::pair{true, true}, {false, true}, {false, false}}) {
    log.Clear();
    Ref<ToggleSlider> hint;
    // The bindings are captured by name because some compilers do not let a lambda capture a
    // structured binding implicitly.
    Use<Scenes>().Open("table", [&, ignored = ignored, hidden = hidden](Node& root) {
      UpperBarHandler& bar = scenes::AddTopBar(theme::AddSafeArea(root)).handler;
      // Set while the scene is being built, so that the bar has its switch and both flags before
      // the first frame.
      bar.hint_tg = hint = theme::AddSwitch(root, "hints");
      bar.ignoreHint = ignored;
      bar.hide_hint_tg = hidden;
    });
    app->Step();
    // The switch disappears only for the pair false, true. When the bar ignores it, the wish to
    // hide it has no effect either.
    EXPECT_EQ(hint->node().IsActive(), ignored || !hidden);
    hint->OnToggleClicked();
    // Exactly one line when the bar listens, even to a hidden switch, and none when it ignores it.
    EXPECT_EQ(log.Count("Toggle! True"), ignored ? 0 : 1);
    Use<Scenes>().Unload("table");
    app->Wait(0.5);
  }
}

TEST_F(Screens, AWindowReopenedDuringItsFadeOutStaysOpenAndUsable) {
  const auto wheel = SpinSystem::instance();
  const auto store = KelvorGoldStore::instance();
  const auto login = IdentityAndSocial::NewLoginPanel::instance();
  const std::tuple<Action, const char*, const char*> windows[] = {
      {[&] { wheel->Init(true); }, "close", "spin"},
      {[&] { store->Init(); }, "close", "card backs"},
      {[&] { login->Show(); }, "guest", "login"}};
  for (const auto& [open, closeButton, content] : windows) {
    open();
    app->TapWhenReady(closeButton);
    // Short enough to land inside the fade-out. The end of that fade must not close the window
    // that was opened again meanwhile.
    app->Wait(0.1);
    open();
    app->Wait(1);
    ASSERT_TRUE(app->Shows(content)) << content;
    // A second closing shows that the reopened window still takes input.
    app->TapWhenReady(closeButton);
    app->UntilGone(content, 1);
  }
}

// Whichever controls a group shows, they lie as far below the title and above the version as the lobby's do.
TEST_F(Screens, TheSettingsWindowIsAsTallAsTheControlsOfEachGroup) {
  using DurvKit::UI::SettingsPopup;
  using enum DurvKit::UI::SettingsGroupID;
  std::optional<std::pair<float, float>> lobby;
  for (const auto group : {MAINLOBBY, GAMELOBBY, GAME_WITH_RULE, GAME_NO_RULE, GAME_WITH_RULE_NO_RESTART}) {
    SettingsPopup::instance()->Show(group);
    app->Wait(1);
    const Node& panel = *SettingsPopup::instance()->Window->Find("panel");
    const Node& list = *panel.Find("controls");
    std::vector<const Node*> shown;
    for (int i = 0; i < list.ChildCount(); ++i) {
      if (list.ChildAt(i).IsActive()) shown.push_back(&list.ChildAt(i));
    }
    // Measured from the first and last active controls, as inactive ones leave no visible row.
    // Canvas y grows upwards, so the title's lower edge less the first control's upper edge is the
    // gap. Each group must show at least one control.
    const std::pair gaps{panel.Find("title")->CanvasBounds().min.y - shown.front()->CanvasBounds().max.y,
                         shown.back()->CanvasBounds().min.y - panel.Find("version")->CanvasBounds().max.y};
    // The first group in the list is the lobby's, and its gaps become the measure for the others.
    if (!lobby) lobby = gaps;
    EXPECT_NEAR(gaps.first, lobby->first, 1) << static_cast<int>(group);
    EXPECT_NEAR(gaps.second, lobby->second, 1) << static_cast<int>(group);
    // Skips the fade, so the next group opens on a window that is fully gone.
    SettingsPopup::instance()->HideAtOnce();
    app->Step();
  }
}

TEST_F(Screens, TheTwoStakesAmountsNeverMeetOnTheirWayIntoThePot) {
  app->TapWhenReady("play");
  int framesWithBoth = 0;
  while (!app->Shows("400")) {
    app->Step();
    std::vector<Rect> amounts;
    for (const Ref<Node>& node : app->ShownObjects()) {
      // The pot has an amount of its own, which is not one of the two that travel.
      if (node->Name() == "amount" && node->Parent()->Name() != "pot")
        amounts.push_back(node->CanvasBounds());
    }
    if (amounts.size() < 2) continue;
    ++framesWithBoth;
    ASSERT_EQ(amounts.size(), 2);
    EXPECT_FALSE(amounts[0].Overlaps(amounts[1]));
  }
  // Without this the journey would also pass if the two amounts were never on screen together.
  EXPECT_GT(framesWithBoth, 0);
  EXPECT_LT(Distance(app->CentreOf("opponent stake"), app->CentreOf("player stake")), 1);
}

}  // namespace
}  // namespace kelvor::test
