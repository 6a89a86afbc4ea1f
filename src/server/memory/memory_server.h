// The server's own logic without a network, on the virtual clock of the apps that share it: for kelvor-drive
// and the tests. ProvideMemoryNetwork connects an app to it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/values/random.h"
#include "platform/rooms/room_link.h"
#include "server/http/routes.h"
#include "server/match/match_options.h"
#include "server/rooms/room_service.h"

namespace kelvor::server {

class MemoryServer : public std::enable_shared_from_this<MemoryServer> {
 public:
  // How new HTTP requests and new room connections fare.
  enum class Condition {
    Healthy,
    Unreachable,
    Slow,  // They are never answered.
    Rubbish,
  };
  // Room connections are numbered from 0 in the order in which they were opened.
  using FrameWatcher = std::function<void(int connection, bool fromClient, const std::string& frame)>;

  // Make it with std::make_shared.
  explicit MemoryServer(const MatchOptions& match = {}, Folders folders = {.faces = InstalledFacesFolder()});
  ~MemoryServer();

  Time Now() const { return now; }
  // Carries the frames that are due and lets the rooms' deadlines pass. An earlier time changes nothing.
  void AdvanceTo(Time time);

  // A bare room connection, as the room client gets one; a test can speak through it as any member it likes.
  std::unique_ptr<rooms::RoomLink> Connect();
  HttpAnswer Get(std::string_view target, HttpVisit& visit);

  Condition CurrentCondition() const { return condition; }
  void SetCondition(Condition value) { condition = value; }
  // Each room frame takes a seeded time in this range, and never overtakes another.
  void SetDelays(Time least, Time most);
  // Cuts every room connection and leaves the server unreachable.
  void Kill();
  void Cut(int connection);
  // As a hostile server, and as a tampered client, would.
  void InjectToClient(int connection, std::string frame);
  void InjectFromClient(int connection, std::string frame);
  // Sees every room frame as it is sent.
  void Watch(FrameWatcher value) { watcher = std::move(value); }

  int ConnectionsOpened() const { return static_cast<int>(pipes.size()); }
  // Requests sent to the server, also those that found it unreachable.
  int HttpRequestCount() const { return httpRequests; }
  void CountUnreachableRequest() { ++httpRequests; }
  const RoomService& Rooms() const { return service; }

 private:
  class Pipe;
  class Link;

  RoomService service;
  Routes routes;
  Random random;
  Time now{};
  Time leastDelay{};
  Time mostDelay{};
  Condition condition = Condition::Healthy;
  FrameWatcher watcher;
  int httpRequests = 0;
  std::vector<std::unique_ptr<Pipe>> pipes;
};

// What a server in that condition says.
inline constexpr std::string_view kRubbish = "<html>\x01\xff{\"op\":[[";

}  // namespace kelvor::server
