/*
 * Plays whole sessions of one or more apps against a single in-memory server, all in one process
 * and stepped by hand. A test gives orders to a client, calls Run to let frames pass, then
 * compares the lines its recorder took. Nothing travels between apps unless frames are run, so
 * checks made before Run show what a client does at once. Since the engines take turns being
 * current, clients are reached through App's arrow operator.
 */
#include <gmock/gmock.h>

#include <deque>

#include "platform/engine/core/log.h"
#include "platform/engine/host/engine.h"
#include "platform/rooms/recorder.h"
#include "server/memory/memory_network.h"

namespace kelvor::rooms {
namespace {

using namespace std::chrono_literals;
using enum DisconnectCause;
using server::MemoryServer;
using testing::ElementsAre;
using testing::IsEmpty;

// Members are built in the order declared: the engine must exist before Use finds the client in it
// and Open adds a scene. The client and the recorder are only references, so they last no longer
// than the engine.
struct App {
  App(std::shared_ptr<MemoryServer> server, const std::string& nickname)
      : keepPace(server::KeepPace(server, 1.0 / 60)) {
    // The pointer may be moved away here because keepPace was made from it before the body runs.
    server::ProvideMemoryNetwork(std::move(server));
    client.nickname = nickname;
  }
  // Makes this app the running one.
  RoomClient* operator->() {
    // Each use through the arrow switches engines, so statements for Ada and Ben can alternate
    // freely.
    engine.MakeCurrent();
    return &client;
  }
  void Call(CallTarget target, const std::string& word) {
    engine.MakeCurrent();
    ears.View().Call("Say", target, {word});
  }

  Action keepPace;
  Engine engine;
  RoomClient& client = Use<RoomClient>();
  Recorder& ears = Recorder::Open();
};

class RoomClientTest : public testing::Test {
 protected:
  RoomClientTest() { server->SetDelays(0ms, 80ms); }
  ~RoomClientTest() override {
    // Holds after every test: an exception that a frame caught still fails it.
    for (App& app : apps) EXPECT_EQ(app.engine.EscapedExceptions(), 0);
  }

  void Run(int seconds = 1) {
    // One second is 60 frames, so Run(11) steps every app 660 times.
    for (int frame = 0; frame < 60 * seconds; ++frame) Step();
  }
  void Step() {
    for (App& app : apps) {
      app.keepPace();
      app.engine.RunFrame(1.0 / 60);
    }
  }

  App& Connected(const std::string& nickname) {
    App& app = apps.emplace_back(server, nickname);
    app->Connect();
    Run();
    return app;
  }

  // The first makes the room.
  App& Seated(const std::string& nickname) {
    App& app = Connected(nickname);
    // The server's own count decides: with no room yet this app creates one for three, otherwise
    // it joins whichever is open to it.
    server->Rooms().RoomCount() == 0 ? app->CreateRoom({.maxPlayers = 3}) : app->JoinRandomRoom({}, 0);
    Run();
    // Empties all recorders, not just the new one, since those already seated have heard the
    // newcomer enter.
    for (App& each : apps) each.ears.Take();
    return app;
  }

  LogCapture log;
  std::shared_ptr<MemoryServer> server = std::make_shared<MemoryServer>();
  // A deque, because adding an app must not move the earlier ones: tests keep references to them.
  std::deque<App> apps;
};

TEST_F(RoomClientTest, GoesThroughTheLobbyIntoARoomAndKeepsItUpToDate) {
  App &ada = Connected("Ada"), &ben = Connected("Ben");
  EXPECT_FALSE(ada->RaiseEvent(1, ""));
  // Four requests go out without waiting for replies. Each outcome shows later in the same order:
  // lobby, no room, not created, then created and joined.
  ada->JoinLobby();
  ada->JoinRandomRoom({{"gId", "5"}}, 2);
  ada->CreateRoom({.maxPlayers = 2, .plugin = "Unknown"});
  ada->CreateRoom({.maxPlayers = 2, .properties = {{"gId", "5"}}, .listed = {"gId"}});
  EXPECT_THAT(ada.ears.Take(), ElementsAre("connected"));
  Run();
  EXPECT_FALSE(ada->InLobby() || ada->JoinLobby());
  ben->JoinRandomRoom({{"gId", "5"}}, 2);
  Run();
  ben->SetRoomProperties({{"Url", "x"}});
  ben->SetRoomOpen(false);
  ben->RaiseEvent(9, "hi");
  // The content alone fills the whole limit, so with the rest of the message around it the request
  // is too long. It is refused on the spot, and Ada hears only the "hi" event.
  EXPECT_FALSE(ben->RaiseEvent(9, std::string(kMaxRequestBytes, 'x')));
  Run();
  EXPECT_THAT(ada.ears.Take(), ElementsAre("lobby", "no room", "not created", "created", "joined",
                                           "Ben entered", "event 9 1=hi 2=2"));
  const JoinedRoom& room = *ada->CurrentRoom();
  // Changes to properties and openness add no line to the recorder, so they are checked on the
  // room itself.
  EXPECT_EQ(std::tuple(room.Property("gId"), room.Property("Url"), room.IsOpen()),
            std::tuple("5", "x", false));
  EXPECT_EQ(room.Next(room.Master()).nickname, "Ben");
  // Next goes round: after Ada comes Ben, and after Ben comes Ada again.
  EXPECT_EQ(room.Next(room.Next(room.Master())), room.Local());

  ada.ears.SetEnabled(false);
  ben->RaiseEvent(9, "unheard");
  Run();
  EXPECT_THAT(ada.ears.Take(), IsEmpty());
  ada.ears.SetEnabled(true);
  // Content as deep as a member may raise it, on Ben's connection, reaches Ada one level deeper in the event.
  const std::string deep = std::string(7, '[') + std::string(7, ']');
  server->InjectFromClient(1, R"({"op":"raise","code":9,"content":)" + deep + "}");
  Run();
  EXPECT_THAT(ada.ears.Take(), ElementsAre("event 9 1=" + deep + " 2=2"));

  ben.ears.Take();
  ben->RaiseEvent(9, "too late for Ada");
  // Ben's event is already on its way when Ada leaves, yet she must not hear it once she has asked
  // to go.
  EXPECT_TRUE(ada->LeaveRoom() && ada->JoinLobby());
  Run();
  EXPECT_THAT(ada.ears.Take(), ElementsAre("left", "lobby"));
  EXPECT_THAT(ben.ears.Take(), testing::IsSupersetOf({"Ada left", "Ben leads"}));
  EXPECT_TRUE(ben->IsMaster());
}

TEST_F(RoomClientTest, CallsReachTheirTargetsAndAPausedQueueLosesNothing) {
  App &ada = Seated("Ada"), &ben = Seated("Ben"), &cy = Seated("Cy");
  ada->SetQueueRunning(false);
  // Ada is the master, so both calls run on herself immediately, before any frame and although her
  // queue is paused.
  ada.Call(CallTarget::All, "all");
  ada.Call(CallTarget::Master, "me");
  EXPECT_THAT(ada.ears.Take(), ElementsAre("Ada says all", "Ada says me"));
  Run();
  ben.Call(CallTarget::Master, "one");
  ben.Call(CallTarget::Others, "two");
  // Neither call can be delivered: one names a view that does not exist, the other lacks the
  // argument. They account for the two warnings counted at the end.
  ben->Call({Recorder::kView + 1, "Say", {"to no view"}}, CallTarget::Master);
  ben->Call({Recorder::kView, "Say", {}}, CallTarget::Master);
  Run();
  EXPECT_THAT(ben.ears.Take(), ElementsAre("Ada says all"));
  EXPECT_THAT(cy.ears.Take(), ElementsAre("Ada says all", "Ben says two"));

  server->Kill();
  Run();
  // Even the lost connection waits in the paused queue, so that it comes after the calls received
  // before it.
  EXPECT_THAT(ada.ears.Take(), IsEmpty());
  ada->SetQueueRunning(true);
  Run();
  EXPECT_THAT(ada.ears.Take(), ElementsAre("Ben says one", "Ben says two", Recorder::Gone(ConnectionLost)));
  EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 2u);
}

TEST_F(RoomClientTest, AfterDisconnectTheRoomIsReadableUntilTheCallbackAndWhatWasSentArrives) {
  App &ada = Seated("Ada"), &ben = Seated("Ben");
  // Ben's queue is not resumed below, yet his own disconnect still gets through.
  ben->SetQueueRunning(false);
  ben.Call(CallTarget::Others, "bye");
  ben->Disconnect();
  EXPECT_FALSE(ben->IsConnected() || ben->RaiseEvent(1, ""));
  // Disconnect ends the connection at once but keeps the room until the callback, which comes in a
  // later frame.
  EXPECT_EQ(ben->CurrentRoom()->MemberCount(), 2);
  EXPECT_THAT(ben.ears.Take(), IsEmpty());
  Run();
  EXPECT_FALSE(ben->InRoom());
  EXPECT_THAT(ada.ears.Take(), ElementsAre("Ben says bye", "Ben left"));
  ben->Connect();
  Run();
  EXPECT_THAT(ben.ears.Take(), ElementsAre(Recorder::Gone(ByClient), "connected"));
}

TEST_F(RoomClientTest, AFloodIsSpreadOverFrames) {
  Seated("Ada");
  server->SetDelays(0ms, 0ms);
  for (int i = 0; i < 300; ++i) server->InjectToClient(0, R"({"op":"event","code":9})");
  // One frame handles at most 256 messages, which leaves 300 - 256 = 44 for the next. Without
  // delays all 300 are waiting at the first step.
  Step();
  EXPECT_EQ(apps[0].ears.Take().size(), 256u);
  Step();
  EXPECT_EQ(apps[0].ears.Take().size(), 44u);
}

TEST_F(RoomClientTest, AServerThatFailsEndsInExactlyOneCallback) {
  using enum MemoryServer::Condition;
  App& app = apps.emplace_back(server, "Ada");
  for (const auto& [condition, cause] :
       {std::pair(Unreachable, CannotConnect), {Slow, CannotConnect}, {Rubbish, BadMessage}}) {
    server->SetCondition(condition);
    app->Connect();
    // Eleven seconds are enough for the client to give up on the slow server too. The same app
    // then connects again under the next condition.
    Run(11);
    EXPECT_THAT(app.ears.Take(), ElementsAre(Recorder::Gone(cause)));
  }
}

TEST_F(RoomClientTest, HangsUpOnAServerThatSaysWhatCannotBe) {
  for (const char* lie :
       {R"({"op":"welcome"})", R"({"op":"memberLeft","actor":1})", R"({"op":"masterChanged","master":9})",
        R"({"op":"entered","actor":1})", R"({"op":"call","view":7,"method":"Say","sender":9})",
        R"({"op":"joined","room":"r","actor":1,"master":1,"maxPlayers":2,"members":[]})",
        R"({"op":"joined","room":"r","actor":1,"master":1,"maxPlayers":2,"members":[{"actor":1}]})",
        R"({"op":"event","code":9,"params":{"1x":"a"}})"}) {
    App& app = Seated("Ada");
    // The newest connection is the last index, and it belongs to the Ada seated just above. Each
    // lie gets a new one, as the client before it has hung up.
    server->InjectToClient(server->ConnectionsOpened() - 1, lie);
    Run();
    EXPECT_THAT(app.ears.Take(), ElementsAre(Recorder::Gone(BadMessage))) << lie;
  }
}

TEST(RoomSettings, TakeWhatTheyLeaveOpenFromTheGamesOwnServer) {
  const auto resolved = [](RoomSettings settings) { return settings.Resolve({"home", 1}).ToString(); };
  EXPECT_EQ(resolved({.port = 5}), "home:1");
  EXPECT_EQ(resolved({.server = "far"}), "far:1");
  EXPECT_EQ(resolved({.server = "far", .port = 5}), "far:5");
  // A port written in the server text wins over the separate field, so 9 stays and 5 is ignored.
  EXPECT_EQ(resolved({.server = "[::1]:9", .port = 5}), "[::1]:9");
}

}  // namespace
}  // namespace kelvor::rooms
