/*
 * Plays the app against its server from launch onwards, with the server either in memory or behind
 * real sockets. A test sets any options or server condition first, launches to the lobby and then,
 * where it needs a match, starts one through the room client.
 */
#include <gmock/gmock.h>

#include "match_protocol/event_codes.h"
#include "platform/rooms/recorder.h"
#include "server/web/built_in_server.h"
#include "support/journey/journey.h"

namespace kelvor::test {
namespace {

using KelvorMatch3MP::EventCodes;

class ServerInApp : public Journey {
 protected:
  // Has the app's room client start a match against a bot, and returns once the first turn is open.
  rooms::Recorder& StartMatch() {
    // Opened before connecting, so that it hears the events that the start of the match waits for.
    rooms::Recorder& ears = rooms::Recorder::Open();
    auto& client = Use<rooms::RoomClient>();
    client.Connect();
    EXPECT_TRUE(app->WaitFor([&] { return client.IsConnectedAndReady(); }, 600));
    client.CreateRoom({.maxPlayers = 2, .plugin = KelvorMatch3MP::kMatchPluginName});
    EXPECT_TRUE(app->WaitFor([&] { return client.InRoom(); }, 600));
    client.RaiseEvent(static_cast<int>(EventCodes::START_TIMER), "{}");
    client.RaiseEvent(static_cast<int>(EventCodes::START_GAME), "");
    EXPECT_TRUE(app->WaitFor([&] { return ears.heard.back().starts_with("event 40"); }, 600));
    // Empties the recorder, so a test sees only what comes after the turn opened.
    ears.Take();
    return ears;
  }
};

TEST_F(ServerInApp, TheServerInMemoryKeepsTimeWhileTheAppIsPaused) {
  LaunchToLobby();
  rooms::Recorder& ears = StartMatch();
  app->Pause();
  app->Wait(32);
  app->Resume();
  app->Wait(0.5);
  EXPECT_THAT(ears.heard, testing::IsEmpty());
  // Had the server's clock stood still during the pause, only 1.5 seconds would have passed after
  // this wait instead of 33.5.
  app->Wait(1);
  EXPECT_THAT(ears.heard, testing::Contains(testing::HasSubstr(R"("CardIndex":-1)")));
}

TEST_F(ServerInApp, ARealServerIsReachedThroughSockets) {
  const server::BuiltInServer real(1);
  options.configuration.server = real.Address().ToString();
  options.speed = 5;
  LaunchToLobby();
  StartMatch();
  // Nothing went through the server in memory, so the match ran over the sockets.
  EXPECT_EQ(Server().ConnectionsOpened(), 0);
}

TEST_F(ServerInApp, TheAppStartsWhateverStateTheServerIsIn) {
  using enum server::MemoryServer::Condition;
  for (const auto condition : {Unreachable, Slow, Rubbish}) {
    Server().SetCondition(condition);
    EXPECT_NO_THROW(LaunchToLobby());
  }
}

}  // namespace
}  // namespace kelvor::test
