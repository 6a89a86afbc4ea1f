/*
 * Takes a logged-in app from the main menu through matchmaking to a table, against a bot, a
 * scripted puppet or a second app. LaunchLoggedIn comes first, because it sets up the wire tap and
 * the player that later steps use. The steps build on each other: PlayPuppet on MeetPuppet, and
 * that on Search, which also notes the connection that Inject will address.
 */
#include "support/online/online_journey.h"

#include "platform/ui/image.h"

namespace kelvor::test {

OnlineJourney::~OnlineJourney() {
  // The base destructor checks only `app`, so the rival's escaped exceptions are counted here.
  if (!rival) return;
  rival->engine().Quit();
  EXPECT_EQ(rival->engine().EscapedExceptions(), 0);
}

void OnlineJourney::LaunchLoggedIn(const Action& prepare) {
  // The tap is on the server before the app starts, so it misses none of the app's frames.
  wire.emplace(Server());
  LaunchToLobby(prepare);
  LogIn("Ada Lovelace");
  player.emplace(*app);
}

void OnlineJourney::Search() {
  // Read before the tap on the button: with two connections opened so far this stores 2, the
  // number that the search's own connection gets.
  connection = Server().ConnectionsOpened();
  app->TapWhenReady("play online");
  ArriveIn(scenes::kMatchmaking);
}

void OnlineJourney::UntilInRoom() {
  ASSERT_TRUE(app->WaitFor([] { return Use<rooms::RoomClient>().InRoom(); }));
}

void OnlineJourney::UntilAtTable() {
  ArriveIn(scenes::kOnline);
  player.emplace(*app);
}

void OnlineJourney::PlayBot() {
  Search();
  UntilAtTable();
  ASSERT_TRUE(player->AwaitTurn());
}

void OnlineJourney::LetPuppetJoin(const std::string& pictureUrl) {
  UntilInRoom();
  puppet.emplace(Server(), "Pia Puppet");
  puppet->JoinRoom();
  puppet->Call(kMatchmakingView, "LobbyProfileSync", {"Pia Puppet", pictureUrl});
}

void OnlineJourney::MeetPuppet() {
  Search();
  LetPuppetJoin();
  // Frames of earlier matches stay in the record, so the wait is for a rise: with 2 counted here,
  // it ends at 3.
  const int earlier = wire->Sent("LoadGameScene");
  ASSERT_TRUE(app->WaitFor([&] { return wire->Sent("LoadGameScene") > earlier; }));
  puppet->Call(kMatchmakingView, "FinaleCheck");
  UntilAtTable();
}

void OnlineJourney::PlayPuppet() {
  MeetPuppet();
  puppet->Call(kMatchView, "PlayerReady");
  puppet->Raise(EventCodes::START_TIMER, R"({"PlayerIndex":1})");
  ASSERT_TRUE(player->AwaitTurn());
}

void OnlineJourney::LaunchRival(const Action& prepare) {
  LaunchOptions own = options;
  // A folder of its own keeps the rival's login and saved data apart from the player's.
  own.dataFolder = rivalData.Path();
  own.seed += 100;
  // The journey's steps act on `app`, so the second app borrows that place.
  rival = std::exchange(app, std::make_unique<HeadlessApp>(own, prepare, server));
  Log::SetFilter(LogLevel::Info);
  ArriveIn(scenes::kLobby);
  LogIn("Ben");
  app.swap(rival);
  rivalPlayer.emplace(*rival);

  for (const auto& [leader, follower] :
       {std::pair(app.get(), rival.get()), std::pair(rival.get(), app.get())}) {
    // A step of either app steps the other once. The flag ends the recursion: the first app's hook
    // steps the rival, whose own hook then finds `stepping_` true and returns. The hooks hold
    // plain pointers, so both apps must live for as long as either one steps.
    leader->beforeFrame = [this, keepPace = leader->beforeFrame, other = follower] {
      keepPace();
      if (std::exchange(stepping_, true)) return;
      other->Step();
      stepping_ = false;
    };
  }
}

void OnlineJourney::PlayRival() {
  Search();
  // The head start lets the first app open the room, which the rival's search then finds.
  app->Wait(3);
  rival->TapWhenReady("play online");
  UntilAtTable();
  ASSERT_TRUE(player->AwaitTurn());
}

void OnlineJourney::ExpectToast(const std::string& text, double withinSeconds) {
  EXPECT_TRUE(app->WaitFor([&] { return app->Shows(text); }, withinSeconds)) << "No toast: " << text;
}

void OnlineJourney::ExpectWayBackToPlay(double withinSeconds) {
  ArriveIn(scenes::kLobby, withinSeconds);
  EXPECT_FALSE(Use<rooms::RoomClient>().IsConnected());
  puppet.reset();
  Server().SetCondition(server::MemoryServer::Condition::Healthy);
  app->device().networkAvailable = true;
  PlayBot();
}

void OnlineJourney::Inject(EventCodes code, const std::string& payload) {
  // Otherwise the tap would take the made-up event for real and change its board or scores.
  wire->believesServer = false;
  Server().InjectToClient(connection, ServerEvent(code, payload));
  wire->believesServer = true;
}

Sprite OnlineJourney::PictureIn(Driver& driver, std::string_view portrait) {
  return driver.Find(portrait)->Find("picture")->Require<Image>().sprite;
}

}  // namespace kelvor::test
