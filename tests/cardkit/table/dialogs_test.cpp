/*
 * Checks the dialogs that lie over the scenes: the settings popup, the confirmation panel and the
 * back key that asks its questions through that panel. One fixture launches the whole app and
 * enters it as a guest; the other starts a game manager with almost empty scenes, so that the back
 * key can be tried in a side lobby, the main lobby and a game. Both look for texts and buttons by
 * name and allow the animations time to finish.
 */
#include <gmock/gmock.h>

#include "app/configuration.h"
#include "app/scenes/shell/shell.h"
#include "cardkit/dialogs/back_button_press_handler.h"
#include "cardkit/dialogs/confirmation_panel.h"
#include "platform/engine/scene/scenes.h"
#include "shell/services/with_game_manager.h"
#include "shell/settings/global_settings.h"
#include "shell/ui/settings_popup.h"
#include "support/journey/journey.h"

namespace kelvor::test {
namespace {

using DurvKit::UI::SettingsGroupID;
using DurvKit::UI::SettingsPopup;

class Dialogs : public Journey {
 protected:
  Dialogs() {
    LaunchToLobby();
    EnterAsGuest();
    // With the lobby gone, names are looked up among the dialogs and not among the lobby's own
    // buttons.
    Use<Scenes>().Unload("lobby_scene");
    app->Wait(1);
  }
};

TEST_F(Dialogs, EachSettingsGroupShowsItsOwnButtons) {
  using enum SettingsGroupID;
  const std::pair<SettingsGroupID, const char*> cases[] = {{MAINLOBBY, "privacy,about,log out,"},
                                                           {GAMELOBBY, "main menu,privacy,about,"},
                                                           {GAME_WITH_RULE, "restart,main menu,rules,"},
                                                           {GAME_NO_RULE, "restart,main menu,"},
                                                           {GAME_WITH_RULE_NO_RESTART, "main menu,rules,"}};
  // The popup is not closed between groups, so each group must also hide the buttons of the one
  // before.
  for (const auto& [group, expected] : cases) {
    SettingsPopup::instance()->Show(group);
    app->Wait(0.5);
    std::string shown;
    // The result follows the order of this list, not the layout on screen. No group expects
    // "music", so it would fail the test wherever it appeared.
    for (const std::string name : {"restart", "main menu", "rules", "privacy", "about", "log out", "music"}) {
      if (app->Shows(name)) shown += name + ",";
    }
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(Dialogs, SettingsTakeOnePressAShowingAndStayOpenWhenShownDuringTheFadeOut) {
  SettingsPopup::instance()->Show(SettingsGroupID::MAINLOBBY);
  app->TapWhenReady("sound");
  EXPECT_FALSE(GlobalSettings::instance()->globalSettingsData.MusicOn);
  app->Tap("privacy");
  // Ignored, because "privacy" has used up the one press of this showing; only its page is opened.
  app->Tap("about");
  EXPECT_THAT(app->device().openedUrls, testing::ElementsAre(options.configuration.privacyUrl));

  // Shown again while the popup is still fading out. After a second it must be open and accept a
  // press once more.
  SettingsPopup::instance()->Show(SettingsGroupID::MAINLOBBY);
  app->Wait(1);
  app->Tap("about");
  EXPECT_EQ(app->device().openedUrls.size(), 2u);
}

TEST_F(Dialogs, AQuestionTakesOneAnswerAndGoesWithItsAsker) {
  int yes = 0, no = 0;
  // Replaced by the next question before it is answered. If its action ran as well, yes would
  // become 11 instead of 1.
  ConfirmationPanel::instance()->ShowConfirmationPanel("Stale?", {&lifetime, [&] { yes += 10; }});
  ConfirmationPanel::instance()->ShowConfirmationPanel("Sure?", {&lifetime, [&] { ++yes; }},
                                                       {&lifetime, [&] { ++no; }}, "Go");
  app->TapWhenReady("Go");
  // Comes after the answer and must not add a second one.
  app->Tap("no");
  EXPECT_EQ(std::pair(yes, no), std::pair(1, 0));
  {
    // The question is tied to this object, so the end of the block withdraws it without an answer.
    const Lifetime asker;
    ConfirmationPanel::instance()->ShowConfirmationPanel("Leaving?", {&asker, [] {}});
    app->Until("Leaving?", 1);
  }
  app->UntilGone("Leaving?", 1);
}

TEST_F(Dialogs, TheBackKeyAsksTakesTheQuestionAwayAndAsksAgain) {
  Use<Scenes>().Open("asking", [](Node& root) { root.Add<BackButtonPressHandler>(); });
  // Takes the question away first with the key and then with "no"; after either, the next press
  // must ask again.
  for (const bool byKey : {true, false}) {
    app->Back();
    app->Until("Exit Game ?", 1);
    if (byKey) {
      app->Back();
      // The question is withdrawn: a tap on the closing dialog does not answer it.
      app->Tap("yes");
      EXPECT_FALSE(Use<Application>().quitRequested);
    } else {
      app->TapWhenReady("no");
    }
    app->UntilGone("Exit Game ?", 1);
  }
  app->Back();
  app->TapWhenReady("yes");
  EXPECT_TRUE(Use<Application>().quitRequested);
}

// The back key with a game manager of its own, whose lobby and level scenes are empty.
class BackKey : public WithGameManager {
 protected:
  BackKey() {
    Provide<Configuration>();
    // Set before Start, so that the manager knows the side lobby from the beginning.
    records.m_OtherLobbies = {&side};
    Use<Scenes>().Register("side", [](Node&) {});
    Start([](Node& root) {
      scenes::AddDialogs(root);
      root.AddChild("back key").Add<BackButtonPressHandler>();
    });
  }
  void Press(std::string_view question) {
    app.Back();
    app.Until(question, 1);
  }
  // For a press that closes the question on show instead of asking one.
  void PressAway(std::string_view question) {
    app.Back();
    app.UntilGone(question, 1);
  }

  // A member because the records hold a pointer to it for the whole test.
  DurvKit::GameManagementSystem::Lobby side{.name = "side", .m_LobbyScene = "side"};
};

TEST_F(BackKey, AsksWhatSuitsWhereThePlayerIsAndAYesLeavesOnePressThatOnlyCloses) {
  GameManager& manager = *GameManager::instance();
  manager.GoToLobby(&side);
  app.Wait(1);
  // In a side lobby the key offers the way to the main lobby, not the exit.
  Press("Go Back");
  app.TapWhenReady("yes");
  app.UntilGone("Go Back", 1);
  app.Wait(1);
  EXPECT_EQ(manager.CurrentLobby(), &lobby);
  EXPECT_EQ(Use<Scenes>().LoadedNames().back(), "lobby");

  // The toggle is still set, so this press has nothing to take away and asks nothing.
  app.Back();
  // As long as Press would wait for a question, so its absence means something.
  app.Wait(1);
  EXPECT_FALSE(app.Shows("Exit Game ?"));
  Press("Exit Game ?");
  // Unlike "yes", this clears the toggle, so the first press inside the game asks straight away.
  app.TapWhenReady("no");
  app.UntilGone("Exit Game ?", 1);

  manager.OpenGame(&game);
  app.Wait(1);
  Press("Close Game ?");
  app.TapWhenReady("yes");
  app.Wait(1);
  EXPECT_EQ(manager.CurrentGame(), nullptr);
  EXPECT_EQ(Use<Scenes>().LoadedNames().back(), "lobby");
  // Leaving a side lobby and a game must not count as leaving the app.
  EXPECT_FALSE(Use<Application>().quitRequested);
}

// Another asker's question is answered as its second button does, and so its asker hears the answer, before
// the handler asks its own.
TEST_F(BackKey, AnswersTheQuestionOfAnotherAskerAsItsSecondButtonThenAsks) {
  int no = 0;
  ConfirmationPanel::instance()->ShowConfirmationPanel("Sure?", {&lifetime, [] {}},
                                                       {&lifetime, [&] { ++no; }});
  app.Until("Sure?", 1);
  PressAway("Sure?");
  EXPECT_EQ(no, 1);
  // The press that answered must not bring up the handler's own question too; that takes another
  // press.
  EXPECT_FALSE(app.Shows("Exit Game ?"));
  Press("Exit Game ?");
  PressAway("Exit Game ?");
}

}  // namespace
}  // namespace kelvor::test
