/*
 * Follows the store's skins from the advertisement that unlocks them to the files that keep them.
 * The fixture reads a page of tiles as a short string, and a pair of steps makes a fixed set of
 * progress and later expects it back. Between the two, the journeys quit, kill the process, damage
 * the files or make one unreadable. The rest covers lists of an unexpected length, a bad stored
 * time and a scene opened after the choice.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "journeys/lobby/lobby_journey.h"
#include "lobby/profile/kelvor_gold_profile.h"
#include "lobby/store/kelvor_gold_store.h"
#include "platform/engine/scene/scenes.h"
#include "platform/ui/image.h"
#include "support/bench/other_users_file.h"
#include "support/services/fake_services.h"

namespace kelvor::test {
namespace {

using namespace KelvorExtras;

class Store : public LobbyJourney {
 protected:
  // The look of the open page's tiles: * for selected, L for locked, - for neither.
  std::string Tiles(const std::string& kind) {
    std::string looks;
    // Tiles are found by number from 0 until one is missing, so the string is as long as the
    // unbroken run of tiles.
    for (int i = 0; const Ref<Node> tile = app->Find(kind + " " + std::to_string(i)); ++i) {
      // Selected is asked first and wins over locked. "--LL*L" reads: 0 and 1 open, 2 and 3
      // locked, 4 selected, 5 locked.
      looks += tile->Find("selected")->IsActive() ? '*' : tile->Find("locked")->IsActive() ? 'L' : '-';
    }
    return looks;
  }

  void OpenStore() {
    app->TapWhenReady("store");
    app->Wait(0.5);
  }

  // Ends with an advertisement's spin in hand.
  void MakeProgress() {
    LaunchLoggedIn();
    EditProfile(2, "Zoë");
    OpenStore();
    // Each watched advertisement also selects its skin, so 4 ends up selected while 1 stays open
    // but unselected.
    WatchAd("background 1");
    WatchAd("background 4");
    app->TapWhenReady("card backs");
    WatchAd("card back 3");
    CloseWindow("theme store");
    app->TapWhenReady("wheel");
    // Uses up both free spins, so the spin that the advertisement earns is the only one left.
    SpinAndCollect();
    SpinAndCollect();
    WatchAd("watch ad");
    // Goes through a file because this step may run in a child process, whose memory the later
    // check cannot see.
    ReplaceFile(data / "chips seen", app->TextOf("chips"));
  }

  void ExpectProgress() {
    LaunchLoggedIn();
    EXPECT_EQ(app->TextOf("chips"), ReadFile(data / "chips seen"));
    EXPECT_EQ(app->TextOf("player name"), "Zoë");
    EXPECT_EQ(KelvorGoldProfile::instance()->ClientPic(), Art("avatars/male_1"));
    EXPECT_EQ(KelvorGoldStore::instance()->SelectedBGSkin(), Art("backgrounds/skin_4"));
    EXPECT_EQ(KelvorGoldStore::instance()->SelectedCardSkin(), Art("cards/back_3"));
    OpenStore();
    EXPECT_EQ(Tiles("background"), "--LL*L");
    app->TapWhenReady("card backs");
    EXPECT_EQ(Tiles("card back"), "-LL*LL");
    CloseWindow("theme store");
    app->TapWhenReady("wheel");
    // Works only if the advertisement's spin was kept. The countdown afterwards shows that the
    // used free spins did not come back.
    SpinAndCollect();
    EXPECT_TRUE(app->Shows("countdown"));
  }
};

TEST_F(Store, AWatchedAdvertisementUnlocksASkinWhichCanThenBePickedFreely) {
  FakeAnalytics* analytics = nullptr;
  LaunchLoggedIn([&] { analytics = &Provide<AnalyticsService, FakeAnalytics>(); });
  OpenStore();
  analytics->events.clear();
  WatchAd("background 2", 1);
  EXPECT_TRUE(app->Shows("Please Try Again!"));
  // A failed advertisement leaves the first skin selected and all others locked.
  EXPECT_EQ(Tiles("background"), "*LLLLL");

  WatchAd("background 2");
  EXPECT_EQ(Tiles("background"), "-L*LLL");
  app->TapWhenReady("background 2");
  app->Until("Already Selected!", 1);
  app->TapWhenReady("background 0");
  // Skin 2 turns from selected to open, not back to locked, so going back to it would need no
  // advertisement.
  EXPECT_EQ(Tiles("background"), "*L-LLL");
  EXPECT_EQ(KelvorGoldStore::instance()->SelectedBGSkin(), Art("backgrounds/night"));
  // The exact list leaves no room for an event from the failed attempt, the tap on the selected
  // tile or the return to skin 0.
  EXPECT_THAT(analytics->events, testing::ElementsAre("kelvor_background_selected store_background_index=2"));
}

TEST_F(Store, ATileWithoutAnItemIsComingSoonAndAnIndexWithoutOneIsTheFirst) {
  LaunchLoggedIn();
  // Leaves tile 5 without an item while the stored choice on the next line still points to it.
  KelvorGoldStore::instance()->AllBackgroundsStates.pop_back();
  Use<Preferences>().SetInt("BGSkin", 5);
  EXPECT_EQ(KelvorGoldStore::instance()->SelectedBGSkin(), Art("backgrounds/night"));
  OpenStore();
  EXPECT_TRUE(app->Shows("Coming soon"));
  app->TapWhenReady("background 5");
  app->Until("Content Cooming soon!", 1);
}

// Files saved by a build with more or fewer skins pair with today's lists by position.
TEST_F(Store, ASavedListOfAnotherLengthIsPairedByPosition) {
  const auto states = [](std::initializer_list<int> saved, bool background) {
    std::string datas;
    for (const int state : saved) {
      const std::string item =
          R"({"ContentVisual":"","ContentState":)" + std::to_string(state) + R"(,"Caption":""})";
      // Backgrounds wrap the item in an outer object, while cards store it bare.
      datas += (datas.empty() ? "" : ",") +
               (background ? R"({"bgContentIcon":"","storeContentData":)" + item + "}" : item);
    }
    return R"({"datas":[)" + datas + "]}";
  };
  LaunchLoggedIn([&] {
    ReplaceFile(data / "StoreBGContentsKEY.settings", states({1, 0, 1}, true));
    ReplaceFile(data / "StoreCARDContentsKEY.settings", states({1, 2, 1, 0, 1, 1, 0, 2}, false));
  });
  OpenStore();
  // The saved 1, 0, 1 become open, selected, open, and the three skins that the file lacks start
  // locked.
  EXPECT_EQ(Tiles("background"), "-*-LLL");
  app->TapWhenReady("card backs");
  // Eight saved entries meet six cards. The last two are dropped, including a second 0, so the
  // selection stays at index 3.
  EXPECT_EQ(Tiles("card back"), "-L-*--");
  EXPECT_EQ(KelvorGoldStore::instance()->SelectedBGSkin(), Art("backgrounds/skin_1"));
  EXPECT_EQ(KelvorGoldStore::instance()->SelectedCardSkinValue(), 3);
}

TEST_F(Store, ProgressSurvivesARestart) {
  MakeProgress();
  ExpectProgress();
}

TEST_F(Store, ProgressSurvivesBeingKilled) {
  // The steps run in a child process that then kills itself. SIGKILL cannot be caught, so nothing
  // is saved on the way out and only what was already on disk counts.
  EXPECT_EXIT((MakeProgress(), std::raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "");
  ExpectProgress();
}

TEST_F(Store, DamagedFilesAreSetAsideAndWhatCanBeReadIsKept) {
  MakeProgress();
  // The app must be down first, or its own saving could overwrite the damage.
  Quit();
  const std::string backgrounds = data / "StoreBGContentsKEY.settings";
  const std::string cards = data / "StoreCARDContentsKEY.settings";
  const std::string preferences = data / "preferences.json";
  const std::string whole = ReadFile(backgrounds).value();
  // Cuts the list in mid-entry. Background 1 must still be open afterwards, so the entries before
  // the cut have to be read.
  ReplaceFile(backgrounds, whole.substr(0, whole.find("Velvet")));
  ReplaceFile(cards, "\xff\xfe not JSON");
  // Breaks the file near its start with an unclosed string on a line of its own. The values after
  // it must survive.
  ReplaceFile(preferences, ReadFile(preferences).value().insert(2, "\"cut short\n"));

  ExpectProgress();
  for (const std::string& file : {backgrounds, cards, preferences})
    EXPECT_TRUE(FileExists(file + ".damaged")) << file;
}

// As after a run with sudo: the game does not start, says why, and loses nothing.
TEST_F(Store, AFileThatCannotBeReadStopsTheStartAndIsKept) {
  MakeProgress();
  Quit();
  const std::string preferences = data / "preferences.json";
  const auto saved = ReadFile(preferences);
  {
    // The inner block ends this object's life before the file is read again below.
    const OtherUsersFile locked(preferences);
    EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                                       "Cannot read " + preferences + ": Permission denied")));
  }
  EXPECT_EQ(ReadFile(preferences), saved);
  ExpectProgress();
}

TEST_F(Store, AnUnreadableEndOfTheWaitEndsIt) {
  LaunchLoggedIn([] {
    Use<Preferences>().SetInt("m_SpinCounter", 2);
    Use<Preferences>().SetInt("m_keepClocking", 1);
    // A time that cannot be parsed must give the spin back, since a wait without a known end would
    // never finish.
    Use<Preferences>().SetString("<EscapeTime>", "tomorrow");
  });
  app->TapWhenReady("wheel");
  app->Until("spin", 1);
}

TEST_F(Store, ASceneOpenedAfterTheChoiceWearsTheChosenBackground) {
  LaunchLoggedIn();
  OpenStore();
  WatchAd("background 3");
  Ref<Image> backdrop;
  // The scene is built after the choice was made, so it cannot have heard of the change and has to
  // ask for the current skin.
  Use<Scenes>().Open("table", [&](Node& root) {
    backdrop = root.Add<Image>();
    root.Add<StoreBGUISync>();
  });
  app->Step();
  EXPECT_EQ(backdrop->sprite, Art("backgrounds/skin_3"));
}

}  // namespace
}  // namespace kelvor::test
