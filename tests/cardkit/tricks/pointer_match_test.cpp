// The sample game as a game of the real app, played with the pointer.
#include <gmock/gmock.h>

#include "app/catalogue.h"
#include "cardkit/tricks/sample/sample_game.h"
#include "platform/engine/scene/scenes.h"
#include "platform/storage/files.h"
#include "shell/analytics/system_analytics_handler.h"
#include "support/journey/journey.h"

namespace kelvor::test::sample {
namespace {

using AppManager = DurvKit::GameManagementSystem::GameManager;
using testing::ElementsAre;

constexpr const char* kScene = "sample_game_scene";

class TrickJourney : public Journey {
 protected:
  void Enter(const Options& chosen) {
    LaunchToLobby([&] {
      // `chosen` is copied into the builder, which runs again for each load of the scene, after
      // Enter() has returned. `table` then refers to the newest table.
      Use<Scenes>().Register(kScene, [this, chosen](Node& root) { table = BuildTable(root, chosen); });
      Use<Catalogue>().singlePlayer.m_LoadingScene = {};
      Use<Catalogue>().singlePlayer.m_GameScenes = {kScene};
    });
    EnterAsGuest();
    AppManager::instance()->OpenGame(&Use<Catalogue>().singlePlayer);
    ArriveIn(kScene);
  }

  // Alternately by a tap and by a drag to the table.
  void PlayOwnHands() {
    for (int hand = 0; hand < table->options.cardsEach; ++hand) {
      ASSERT_TRUE(app->WaitFor([&] { return !table->playable.empty(); }));
      app->Wait(0.5);
      // A copy, since playing the card clears `playable`. The list keeps the order of the sorted
      // hand, so its last card is the one that a seat playing by itself would choose.
      const std::string card = table->playable.back();
      hand % 2 == 0 ? app->Tap(card) : app->Drag(card, "felt");
      ASSERT_EQ(table->hands.back(), (Table::Hand{kClient, card}));
    }
  }

  std::vector<std::string> Columns(const std::string& what) {
    std::vector<std::string> texts;
    // The order of the columns on both boards, which is not the order of Place.
    for (const char* seat : {"client ", "top ", "left ", "right "}) texts.push_back(app->TextOf(seat + what));
    return texts;
  }

  Ref<Table> table;
};

TEST_F(TrickJourney, AMatchWithCallsChatAndBothBoards) {
  Enter({.byPointer = true});
  std::vector<int> places;
  DurvKit::Analytics::SystemAnalyticsHandler::UpdateLeaderboard().Add(
      &lifetime, [&](const std::string&, int place) { places.push_back(place); });

  // From 0 up to 2 and back to 1.
  for (const char* button : {"plus", "plus", "minus"}) app->TapWhenReady(button);
  app->TapWhenReady("call");
  EXPECT_EQ(table->calls.at(kClient), 1);

  app->TapWhenReady("emoji");
  app->TapWhenReady("Cry");
  app->Until("client Cry");
  // Another seat answers a Cry with a Laugh. The exclamation mark belongs to the bubble's label;
  // the panel's button has none.
  app->Until("Laugh!");
  EXPECT_FALSE(app->Shows("client Cry"));
  EXPECT_FALSE(app->Shows("emoji panel"));

  PlayOwnHands();
  app->Until("go on");
  app->Wait(0.5);
  // Everybody called 1; the top seat won two rounds and the right seat one.
  EXPECT_THAT(Columns("score"), ElementsAre("-1.0", "1.1", "-1.0", "1.0"));
  EXPECT_THAT(Columns("column avatar"), ElementsAre("You", "Tom", "Lea", "Rita"));
  app->TapWhenReady("go on");

  app->TapWhenReady("hint");
  app->TapWhenReady("call");
  PlayOwnHands();
  app->TapWhenReady("go on");
  app->Until("final board");
  app->Wait(1);
  // The hinted call was 0 and scored 0, so the client keeps -1. The top seat called 2 and won all
  // three rounds, which adds 2.1 to its 1.1, while the right seat missed a call of 1.
  EXPECT_THAT(Columns("result"), ElementsAre("-1", "3.2", "-1", "0"));
  EXPECT_EQ(app->TextOf("verdict"), "YOU LOSE");
  EXPECT_THAT(places, ElementsAre(-1));
  EXPECT_FALSE(FileExists(data / kSaveFile));

  app->TapWhenReady("replay");
  app->Until("bid panel");
  EXPECT_TRUE(table->hands.empty());
}

TEST_F(TrickJourney, RestartingTheLevelForgetsTheMatchAndLeavingKeepsIt) {
  Enter({});
  ASSERT_TRUE(app->WaitFor([&] { return table->hands.size() == 6; }));
  // The hand in flight lands while the loading screen fades in.
  app->Wait(0.1);
  const Ref<Table> first = table;
  AppManager::instance()->RestartCurrentGameLevel();
  // `first` empties when its scene is gone, so this waits for hands on the new scene's table and
  // not for more of them on the old one.
  ASSERT_TRUE(app->WaitFor([&] { return !first && table && !table->hands.empty(); }));
  EXPECT_EQ(log.Count("RESUME >>>>>"), 0);

  // Brings up the final board, which has the menu button, without playing the match to its end, so
  // the file is still there to be kept.
  table->finalBoard->SetTitle(1);
  app->TapWhenReady("menu");
  ArriveIn("lobby_scene");
  EXPECT_TRUE(FileExists(data / kSaveFile));
}

}  // namespace
}  // namespace kelvor::test::sample
