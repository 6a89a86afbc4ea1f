#include <gmock/gmock.h>

#include "drivers/net/websocket/websocket_connector.h"
#include "platform/engine/host/engine.h"
#include "platform/rooms/recorder.h"
#include "server/web/built_in_server.h"

namespace kelvor::rooms {
namespace {

using testing::ElementsAre;

TEST(WebSocketLink, CarriesARoomToTheBuiltInServerAndNoticesItsEnd) {
  std::optional<server::BuiltInServer> server(1);
  Engine engine;
  RoomConnector& connector = Provide<RoomConnector, WebSocketConnector>(server->Address());
  RoomClient& client = Use<RoomClient>();
  Recorder& ears = Recorder::Open();
  const auto next = [&](std::size_t count) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ears.heard.size() < count && std::chrono::steady_clock::now() < giveUp) {
      engine.RunFrame(0);
      std::this_thread::yield();
    }
    return ears.Take();
  };

  client.Connect();
  ASSERT_THAT(next(1), ElementsAre("connected"));
  client.CreateRoom({.maxPlayers = 2});
  ASSERT_THAT(next(2), ElementsAre("created", "joined"));

  auto guest = connector.Open(connector.Home());
  guest->Send(wire::Encode(wire::Hello{Use<Application>().version, "Zoë"}));
  guest->Send(wire::Encode(wire::JoinRandom{}));
  ASSERT_THAT(next(1), ElementsAre("Zoë entered"));
  guest->Send(wire::Encode(wire::Call{{Recorder::kView, "Say", {"bye"}}}));
  guest.reset();
  EXPECT_THAT(next(2), ElementsAre("Zoë says bye", "Zoë left"));

  server.reset();
  EXPECT_THAT(next(1), ElementsAre(Recorder::Gone(DisconnectCause::ConnectionLost)));
  client.Connect();
  EXPECT_THAT(next(1), ElementsAre(Recorder::Gone(DisconnectCause::CannotConnect)));
}

}  // namespace
}  // namespace kelvor::rooms
