// The room logic on a clock of the test's own, with members that keep what they are sent.
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "server/logic/group_text.h"
#include "server/match/match_options.h"
#include "server/rooms/room_service.h"

namespace kelvor::server {

namespace wire = rooms::wire;
using namespace std::chrono_literals;
using Frames = std::vector<std::string>;

struct TestPeer final : Peer {
  void Send(const std::string& frame) override { frames.push_back(frame); }
  void Close(std::string_view) override { closed = true; }
  Frames Take() { return std::exchange(frames, {}); }

  Frames frames;
  bool closed = false;
};

struct Bench {
  explicit Bench(std::uint64_t seed = 1, std::size_t maxConnections = kMaxRoomConnections,
                 std::size_t maxPerAddress = kMaxRoomConnectionsPerAddress)
      : service(
            MatchPlugins({.seed = seed}), maxConnections,
            [this](std::string_view line) { record.emplace_back(line); }, maxPerAddress) {}

  // The nth peer opened comes from port 1000 + n.
  TestPeer& Open(const std::string& host = "10.0.0.1") {
    TestPeer& peer = peers.emplace_back();
    service.Open(peer, GroupOfText(host), host + ":" + std::to_string(1000 + peers.size()), now);
    return peer;
  }
  TestPeer& Greet(const std::string& nickname = "", const std::string& version = "1") {
    TestPeer& peer = Open();
    Send(peer, wire::Hello{version, nickname});
    // Taking the welcome here means that a test gets the peer with no frames waiting.
    EXPECT_EQ(peer.Take(), Frames{R"({"op":"welcome"})"});
    return peer;
  }
  void Send(TestPeer& from, const wire::Request& request) {
    service.Receive(from, wire::Encode(request), now);
  }
  Frames Ask(TestPeer& from, const wire::Request& request) {
    // Earlier frames are thrown away first, so the answer holds just what this request brings the
    // asker.
    from.Take();
    Send(from, request);
    return from.Take();
  }
  // The new time is kept in the clock, so requests sent afterwards carry it too.
  void Wait(Time time) { service.Advance(now += time); }
  void Forget() {
    for (TestPeer& peer : peers) peer.Take();
  }

  // A deque, because adding at its end leaves references to earlier peers good, and tests hold
  // those that Open returned. Declared before the service, the peers and the record are destroyed
  // after it.
  std::deque<TestPeer> peers;
  Frames record;
  RoomService service;
  Time now{};
};

inline auto IsRefusal() { return testing::ElementsAre(testing::StartsWith(R"({"op":"refused")")); }

}  // namespace kelvor::server
