/*
 * Builds a match header and the three result menus from plain widgets, opens them on the bench and
 * checks what is shown, heard and logged. Hear turns every raised event into a word in one string,
 * so a single comparison covers both which events came and in which order. Widgets are looked up
 * by the names that the builders give them, so those names must match the ones in the tests.
 */
#include <gmock/gmock.h>

#include "app/theme/widgets.h"
#include "boardkit/match/board_game_game_over.h"
#include "boardkit/match/board_game_header.h"
#include "boardkit/table/avatar_manager.h"
#include "lobby/backend/player_profile.h"
#include "lobby/boot/authentication_manager.h"
#include "support/bench/bench.h"

namespace kelvor::DurvUI {
namespace {

using namespace theme;

// Gives both sides the same unmirrored layout, with the name at x 40 and the turn dot at x -70.
// Only the widget's own position and its side flag depend on isLeft, so the mirrored places that
// the header test finds must come from the code under test.
BoardGameProfile& AddWidget(Node& root, const std::string& name, bool isLeft) {
  Node& node = root.AddChild(name).At(isLeft ? -300 : 300, 0);
  auto& widget = node.Add<BoardGameProfile>();
  widget.m_IsLeftSide = isLeft;
  widget.m_ProffileButton = MakeButton(node);
  widget.m_ProfileImage = AddAvatar(node, "picture", 100);
  widget._defaultProfileSprite = Art("avatars/default");
  widget.m_NameText = AddLabel(node, name + " name", "", kLabel, {200, 60});
  widget.m_NameText->node().At(40, 80);
  widget.m_ScoreText = AddLabel(node.AddChild(name + " score"), "points", "0", kLabel, {100, 60});
  widget.m_IndicatorImage = AddRounded(node.AddChild(name + " turn").At(-70, 5), "dot", {20, 20}, kMint);
  return widget;
}

void BuildHeader(Node& root) {
  auto& header = root.Add<BoardGameHeader>();
  header.PlayerProfile = AddWidget(root, "player", true);
  header.OpponentProfile = AddWidget(root, "opponent", false);
  header.SettingButton = AddIconButton(root, "settings", "settings");
  // Both score texts exist, so finding them hidden in the header test is down to this switch.
  header.m_ScoreActive = false;
}

void BuildResults(Node& root) {
  auto& over = root.Add<BoardGameGameOver>();
  // The members of each menu are filled in through references, and generic ones, since their types
  // differ.
  const auto add = [&](const char* name, auto& menu, auto& background, auto& panel, auto& emoji, auto& again,
                       auto& leave) {
    menu = root.AddChild(name).Stretched();
    background = AddScrim(*menu).node().template Add<CanvasGroup>();
    panel = AddPanel(*menu, "panel", {800, 600});
    emoji = panel->template Add<Animator>();
    // Every panel gets all three states, so a menu that plays the wrong one is told apart by name.
    for (const char* state : {"0", "2", "4"}) emoji->AddState({state, 1, [](float) {}, {}, true});
    again = AddButton(*panel, "again", "AGAIN", Tone::Gold);
    leave = AddButton(*panel, "menu", "MENU", Tone::Blue);
    leave->node().At(0, -160);
  };
  add("win", over.m_WinMenu, over.m_WinBackground, over.m_WinPanel, over.m_WinEmojiAnimator,
      over.m_WinPlayAgainButton, over.m_WinMenuButton);
  add("lose", over.m_LoseMenu, over.m_LoseBackground, over.m_LosePanel, over.m_LoseEmojiAnimator,
      over.m_LosePlayAgainButton, over.m_LoseMenuButton);
  add("draw", over.m_DrawMenu, over.m_DrawBackground, over.m_DrawPanel, over.m_DrawEmojiAnimator,
      over.m_DrawPlayAgainButton, over.m_DrawMenuButton);
}

class BoardKitMatch : public test::Bench {
 protected:
  void Hear(Event<>& event, std::string word) {
    event.Add(lifetime, [this, word] { heard += word + " "; });
  }
  std::string ShownResults() {
    // Names are joined without a gap, so two menus open at once read as "winlose" and match no
    // single name.
    std::string shown;
    for (const char* name : {"win", "lose", "draw"}) shown += app.Shows(name) ? name : "";
    return shown;
  }

  std::string heard;
};

TEST_F(BoardKitMatch, TheHeaderLaysOutBothSidesAndRelaysClicks) {
  Open(BuildHeader);
  BoardGameHeader& header = *BoardGameHeader::instance();
  EXPECT_EQ(app.TextOf("player name"), "You");
  // The dot was built at x -70, so the left side has been mirrored and the right side, checked
  // next, has not.
  EXPECT_EQ(app.Find("player turn")->LocalPosition(), Vec2(70, 5));
  EXPECT_EQ(app.Find("opponent turn")->LocalPosition(), Vec2(-70, 5));
  EXPECT_EQ(header.OpponentProfile->m_NameText->node().LocalPosition(), Vec2(-40, 80));
  EXPECT_EQ(header.OpponentProfile->m_NameText->style.align, Anchor::Right);
  EXPECT_FALSE(app.Shows("player score") || app.Shows("opponent score"));

  // The scene's event is bound first, yet "code" is expected first: the order comes from the
  // header, not from the order of binding.
  Hear(header.m_SettingButtonEvent, "scene");
  Hear(header.OnSettingButtonClicked, "code");
  Hear(header.OpponentProfile->OnProffileButtonClicked, "opponent");
  app.Tap("settings");
  app.Tap("opponent");
  EXPECT_EQ(heard, "code scene opponent ");

  header.ProfileSetActive(true, false);
  header.ButtonSetActive(false);
  header.BackgroudSetActive(false);
  EXPECT_TRUE(app.Shows("player"));
  EXPECT_FALSE(app.Shows("opponent") || app.Shows("settings"));
}

TEST_F(BoardKitMatch, TheBackendProfileShowsOnlyOnceItIsReady) {
  EXPECT_FALSE(AvatarManager::GetUserSocialProfile());
  auto& profile = Open(
                      [](Node& root) {
                        // Disabled, while the test itself marks the profile as ready further down.
                        root.Add<IdentityAndSocial::AuthenticationManager>().SetEnabled(false);
                        root.Add<IdentityAndSocial::PlayerProfile>().DisplayName = "Ada";
                      },
                      "account")
                      .Require<IdentityAndSocial::PlayerProfile>();
  // Opens beside the account scene, whose profile is still used below.
  Open(BuildHeader);
  const Ref<BoardGameHeader> header = BoardGameHeader::instance();
  const auto shown = [&] {
    return std::pair(app.TextOf("player name"), header->PlayerProfile->m_ProfileImage->sprite);
  };
  const Sprite nobody = Art("avatars/default");
  EXPECT_FALSE(AvatarManager::GetUserSocialProfile());

  profile.IsProfileReady = true;
  profile.OnProfileUpdated.Raise(profile, nullptr);
  // The update alone leaves the default name in place; the account's appears after
  // SetSocialProfile(false).
  EXPECT_THAT(shown(), testing::Pair("You", nobody));
  header->SetSocialProfile(false);
  // A profile without a picture brings its name and keeps the default picture.
  EXPECT_THAT(shown(), testing::Pair("Ada", nobody));
  profile.ProfilePicture = Art("avatars/female_1");
  header->SetSocialProfile(false);
  EXPECT_THAT(shown(), testing::Pair("Ada", profile.ProfilePicture));
  header->SetSocialProfile(true);
  // Passing true returns the widget to its defaults, although the manager still answers with the
  // profile, as the next check shows.
  EXPECT_THAT(shown(), testing::Pair("You", nobody));
  EXPECT_THAT(AvatarManager::GetUserSocialProfile().value(),
              testing::FieldsAre("Ada", profile.ProfilePicture));

  header->DestroyImmediate();
  profile.OnProfileUpdated.Raise(profile, nullptr);
  // The one entry stems from the first raise. The second, after the header is destroyed, must add
  // none.
  EXPECT_EQ(log.Count("OnSocialProfileUpdated"), 1);
}

TEST_F(BoardKitMatch, EachResultPopsUpAndEitherButtonClosesIt) {
  Open(BuildResults);
  BoardGameGameOver& over = *BoardGameGameOver::instance();
  Hear(over.OnPlayAgainClicked, "code");
  Hear(over.OnMenuClicked, "code");
  Hear(over.m_PlayAgainButtonEvent, "again");
  Hear(over.m_MenuButtonEvent, "menu");

  using Show = void (BoardGameGameOver::*)();
  // The Show type selects the overloads that take no delay.
  const std::tuple<Show, std::string, std::string> results[] = {
      {&BoardGameGameOver::ShowWinMenu, "win", "4"},
      {&BoardGameGameOver::ShowLoseMenu, "lose", "0"},
      {&BoardGameGameOver::ShowDrawMenu, "draw", "2"}};
  for (const auto& [show, name, emoji] : results) {
    heard.clear();
    // Each menu opens twice, once for each button. The check that starts a pass also proves that
    // the previous button closed its menu.
    for (const char* button : {"again", "menu"}) {
      EXPECT_EQ(ShownResults(), "");
      (over.*show)();
      // The panel is not visible in the moment of the call; its entrance must be complete 0.35
      // seconds later.
      EXPECT_FALSE(app.Shows("panel"));
      app.Wait(0.35);
      ASSERT_EQ(ShownResults(), name);
      EXPECT_EQ(app.Find("panel")->Scale(), Vec2(1, 1));
      EXPECT_EQ(app.Find("panel")->Require<Animator>().Playing(), emoji);
      EXPECT_EQ(app.Find(name)->GetInChildren<CanvasGroup>()->alpha, 1);
      app.Tap(button);
    }
    // The two buttons differ in order: "again" raises the code's event first, "menu" the scene's.
    EXPECT_EQ(heard, "code again menu code ");
  }
}

TEST_F(BoardKitMatch, ADelayedShowReplacesOnlyOneOfItsOwnKind) {
  Open(BuildResults);
  BoardGameGameOver& over = *BoardGameGameOver::instance();
  over.ShowLoseMenu(1);
  over.ShowWinMenu(2);
  // Replaces the win due at 2 seconds but not the lose due at 1. So at 4.9 seconds only "lose"
  // shows, and at 5.1 the win has taken its place.
  over.ShowWinMenu(5);
  app.Wait(4.9);
  EXPECT_EQ(ShownResults(), "lose");
  app.Wait(0.2);
  EXPECT_EQ(ShownResults(), "win");
}

}  // namespace
}  // namespace kelvor::DurvUI
