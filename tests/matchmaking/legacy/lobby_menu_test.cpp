// The older matchmaking screen, in a small scene of its own, on the real room logic.
#include "matchmaking/legacy/lobby_menu.h"

#include "app/catalogue.h"
#include "app/scenes/cards/seat_identities.h"
#include "app/theme/palette.h"
#include "app/theme/widgets.h"
#include "lobby/boot/authentication_manager.h"
#include "platform/services/remote_settings.h"
#include "platform/storage/preferences.h"
#include "platform/ui/effects/animator.h"
#include "shell/game/game_manager.h"
#include "support/online/online_journey.h"

namespace kelvor::test {
namespace {
using namespace theme;

// The puppets address their remote calls to this view id, so it has to be the one the screen's
// NetworkView carries.
constexpr int kView = 1;

// Builds the menu's widgets by hand and stores them in its public fields. Everything is assigned
// while the scene is still being built, before the menu wakes and may use it.
void BuildScreen(Node& root) {
  AddBackground(root);
  scenes::AddBotProfiles(root);
  root.Add<rooms::NetworkView>().viewId = kView;
  auto& menu = root.Add<MatchMakingLobbyMenu>();
  float y = -400;
  // Each pair joins the menu's field with the name that the tests tap. Since y is lowered before
  // it is used, the buttons stand at -560, -720 and -880.
  for (const auto& [button, name] : {std::pair(&menu.m_BackButton, "back"),
                                     {&menu.m_LoginButton, "sign in"},
                                     {&menu.m_RetryButton, "retry"}}) {
    *button = AddButton(root, name, name, Tone::Blue);
    (*button)->node().At(0, y -= 160);
  }
  // Of the three buttons, this is the one that gets its handler here. The menu owns the listener.
  menu.m_LoginButton->OnClick.Set(&menu, [&menu] { menu.OnLoginClicked(); });
  menu.m_LoadingImage = AddSpinner(root, 80);
  menu.m_LoadingImage->node().At(0, 110);
  menu.m_MessageBox = AddLabel(root, "message", "", kLabel, {1000, 60});
  menu.waitingTimer = AddLabel(root, "timer", "", kTitle, {200, 100});
  menu.waitingTimer->node().At(0, -110);
  menu.searchView = root.AddChild("search view").SetActive(false);
  // Four frames are built whatever the game's seat count is, at x = -360, -120, 120 and 360.
  // Pictures and names are stored in slot order, so the same index in both lists means the same
  // seat.
  for (int slot = 0; slot < 4; ++slot) {
    const float x = 240.f * slot - 360;
    Image& picture =
        AddAvatar(menu.searchView->AddChild(fmt::format("frame {}", slot)).At(x, 400), "avatar", 200);
    picture.node().Add<Animator>();
    menu.m_PlayerLobbyPics.emplace_back(picture);
    menu.m_PlayerLobbyName.emplace_back(
        AddLabel(*menu.searchView, fmt::format("name {}", slot), "", kLabel, {220, 60}));
    menu.m_PlayerLobbyName.back()->node().At(x, 250);
  }
}

// Puts the hand-built screen in place of the matchmaking scene and an empty scene in place of the
// online game, so that a test can check the arrival there without a table being set up.
class OlderScreen : public OnlineJourney {
 protected:
  OlderScreen() {
    LaunchLoggedIn();
    Use<Scenes>().Register(scenes::kMatchmaking, BuildScreen);
    Use<Scenes>().Register(scenes::kOnline, [](Node&) {});
  }

  // Changes the catalogue's entry for the online game, so it has to come before the search that
  // reads it.
  static void SetSeats(int seats) { Use<Catalogue>().online.m_MaxPlayerCount = seats; }
  // Dereferences the current room, so it may be called only while the client is in one.
  static const rooms::JoinedRoom& Room() { return *Use<rooms::RoomClient>().CurrentRoom(); }
};

TEST_F(OlderScreen, AFullRoomStartsAtOnceWithoutBotsOrFee) {
  Search();
  EXPECT_FALSE(app->Shows("frame 2"));
  // The frames were built at -360 and -120. Opposite x values therefore mean that the menu has
  // moved the two it shows to either side of the middle.
  EXPECT_EQ(app->CentreOf("frame 0").x, -app->CentreOf("frame 1").x);
  LetPuppetJoin();
  ArriveIn(scenes::kOnline, 1);
  // No bot's name went over the wire, because the puppet took the last free seat.
  EXPECT_EQ(wire->Sent("Bot1Name"), 0);
  EXPECT_FALSE(Use<rooms::RoomClient>().IsQueueRunning());
  EXPECT_EQ(Use<Preferences>().GetInt("KelvorGold_Chips"), 3500);
}

TEST_F(OlderScreen, ALoneCreatorsRoomIsFilledWithBotsAndStartedOnce) {
  SetSeats(4);
  Search();
  // The countdown shows 3 while the other seats are still free, and by 1 the room is closed and
  // the bots are seated.
  app->Until("3");
  EXPECT_EQ(app->TextOf("name 0"), "Ada");
  EXPECT_EQ(app->TextOf("name 1"), "waiting");
  app->Until("1");
  EXPECT_FALSE(Room().IsOpen());
  for (int seat = 1; seat < 4; ++seat) {
    // The label is compared with the room's property, since the bots' names are made up at run
    // time. Both have to agree for the other members to see the same bots.
    EXPECT_EQ(app->TextOf(fmt::format("name {}", seat)), Room().Property(fmt::format("Bot{}Name", seat)));
  }
  ArriveIn(scenes::kOnline, 2);
  EXPECT_EQ(wire->Sent("LoadGameScene"), 1);
}

TEST_F(OlderScreen, MembersComeAndGoAndOnlyTheMasterClientStarts) {
  SetSeats(4);
  Search();
  LetPuppetJoin();
  puppet->Call(kView, "LobbyProfileSync", {"Twin", FaceUrl("puppet")});
  // The puppet is not the master client, so its call to start must have no effect. The names
  // checked below show that the screen is still there.
  puppet->Call(kView, "LoadGameScene");
  Puppet other(Server(), "Otto Other");
  other.JoinRoom();
  other.Call(kView, "LobbyProfileSync", {"Otto", FaceUrl("otto")});
  app->Wait(2);
  EXPECT_EQ(app->TextOf("name 2"), "Otto");
  EXPECT_EQ(app->TextOf("name 3"), "waiting");

  // Connections are numbered from zero in the order they were opened, so the last number is that
  // of Otto, who joined last.
  Server().Cut(Server().ConnectionsOpened() - 1);
  app->Wait(1);
  EXPECT_EQ(app->TextOf("name 2"), "waiting");
  ArriveIn(scenes::kOnline, 15);
  // The puppet still holds seat 1, so bots are added for seats 2 and 3 alone.
  EXPECT_FALSE(Room().Property("Bot1Name"));
  EXPECT_TRUE(Room().Property("Bot2Name") && Room().Property("Bot3Name"));
}

TEST_F(OlderScreen, AMemberTakesOverFromAMasterClientThatNeverStarts) {
  SetSeats(3);
  puppet.emplace(Server(), "Pia");
  // The puppet makes the room and with it becomes the master client, but it sends no start.
  puppet->CreateRoom(3);
  Search();
  app->Wait(20);
  EXPECT_FALSE(Use<rooms::RoomClient>().IsMaster());
  // After 20 seconds the member is still waiting. Within the next 3 it has to become master
  // client, fill the third seat with a bot and start.
  ArriveIn(scenes::kOnline, 3);
  EXPECT_TRUE(Use<rooms::RoomClient>().IsMaster());
  EXPECT_TRUE(Room().Property("Bot2Name"));
}

TEST_F(OlderScreen, EachFailureOffersARetry) {
  app->device().networkAvailable = false;
  DurvKit::GameManagementSystem::GameManager::instance()->OpenGame(&Use<Catalogue>().online);
  app->Until("No Internet!");

  app->device().networkAvailable = true;
  // The device is online again but the server is down, so this retry fails at a later step and
  // with another message than the first.
  Server().Kill();
  app->TapWhenReady("retry");
  app->Until("Can not connect to matchmaking server");
  EXPECT_EQ(Server().ConnectionsOpened(), 3);

  Server().SetCondition(server::MemoryServer::Condition::Healthy);
  app->TapWhenReady("retry");
  app->Until("Waiting for players");
  app->Tap("back");
  ArriveIn(scenes::kLobby);
  EXPECT_FALSE(Use<rooms::RoomClient>().InRoom());

  // The server refuses to make a room with a plugin it does not know, which is the third way for a
  // search to fail.
  Use<Catalogue>().online.m_MultiplayerPluginName = "Unknown";
  Search();
  app->Until("Matchmaking failed");
  // The rooms it tried to make with that plugin; its searches name it too.
  EXPECT_EQ(wire->Sent(R"("listed":["gId"],"plugin":"Unknown")"), 3);
  EXPECT_TRUE(app->Shows("retry"));
}

TEST_F(OlderScreen, TheLoginButtonStartsTheSignInAndTheSearchTogether) {
  app->device().networkAvailable = false;
  DurvKit::GameManagementSystem::GameManager::instance()->OpenGame(&Use<Catalogue>().online);
  app->Until("No Internet!");
  app->device().networkAvailable = true;
  int signIns = 0;
  // The listener belongs to the test's lifetime and counts finished sign-ins. Starting the search
  // alongside must not lead to a second one.
  IdentityAndSocial::AuthenticationManager::instance()->OnAuthenticationFinish.Add(
      lifetime, [&](auto&, const auto&) { ++signIns; });

  app->TapWhenReady("sign in");
  app->Until("Waiting for players");
  EXPECT_FALSE(app->Shows("sign in") || app->Shows("retry"));
  EXPECT_EQ(signIns, 1);
  // The bound is the number of frames in five seconds, so a search that sent a join on every frame
  // for that long would fail here.
  EXPECT_LT(wire->Sent("joinRandom"), 5 * server::kFramesPerSecond);
}

TEST_F(OlderScreen, APauseAndMaintenanceLeadToTheLobby) {
  Search();
  UntilInRoom();
  app->Pause();
  app->Resume();
  ArriveIn(scenes::kLobby, 1);

  // Remote settings are texts, so the switch is the word true and not a boolean.
  Use<RemoteSettings>().Update({{"DURV_MP_MaintenanceKey", "true"}});
  Search();
  ExpectToast("Maintenance break, Please try again in a few minutes!", 1);
  ArriveIn(scenes::kLobby, 4);
}

}  // namespace
}  // namespace kelvor::test
