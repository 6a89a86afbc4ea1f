/*
 * Carries room frames between clients and a RoomService through queues in memory, where each frame
 * waits until the virtual clock reaches its due time. A client's Link and the server's Pipe share
 * two lanes, one for each direction, and a hang-up travels in them like a frame. What clients send
 * reaches the service only in AdvanceTo, while a client takes what has arrived whenever it calls
 * Receive. Pipes stay until the server goes, so a connection's number remains its index.
 */
#include "server/memory/memory_server.h"

#include <deque>
#include <utility>

namespace kelvor::server {
namespace {

// What is on its way in one direction; a parcel without a frame is the hang-up.
class Lane {
 public:
  void Put(std::optional<std::string> frame, Time due) { parcels.push_back({std::move(frame), due}); }

  // Looks at the front only, which keeps the order: frames due at 50 and then 30 both arrive at
  // 50. A hang-up is never taken out, so HasEnded stays true and whatever lies behind it is not
  // delivered.
  std::optional<std::string> Take(Time now) {
    if (!HasArrived(now) || !parcels.front().frame) return std::nullopt;
    std::optional<std::string> frame = std::move(parcels.front().frame);
    parcels.pop_front();
    return frame;
  }

  bool HasEnded(Time now) const { return HasArrived(now) && !parcels.front().frame; }

 private:
  struct Parcel {
    std::optional<std::string> frame;
    Time due;
  };
  bool HasArrived(Time now) const { return !parcels.empty() && parcels.front().due <= now; }

  std::deque<Parcel> parcels;
};

}  // namespace

class MemoryServer::Pipe final : public Peer {
 public:
  Pipe(MemoryServer& server, int number) : server(server), number(number) {}

  void Send(const std::string& frame) override { Post(down, frame); }
  void Close(std::string_view) override { Post(down, std::nullopt); }

  void Post(Lane& lane, std::optional<std::string> frame) {
    if (frame && server.watcher) server.watcher(number, &lane == &up, *frame);
    // The 1 takes in the upper end and keeps the divisor above zero: delays of 10 to 30 give 21
    // values, equal ones give 1.
    const auto spread = static_cast<std::uint64_t>((server.mostDelay - server.leastDelay).count()) + 1;
    lane.Put(std::move(frame), server.now + server.leastDelay + Time(server.random.Next() % spread));
  }

  Lane up;
  Lane down;

 private:
  MemoryServer& server;
  int number;
};

class MemoryServer::Link final : public rooms::RoomLink {
 public:
  Link(std::shared_ptr<MemoryServer> server, Pipe& pipe) : server(std::move(server)), pipe(pipe) {}
  // Dropping the link is how a client hangs up. Frames it sent before still arrive first.
  ~Link() override { pipe.Post(pipe.up, std::nullopt); }

  void Send(std::string frame) override { pipe.Post(pipe.up, std::move(frame)); }
  std::optional<std::string> Receive() override { return pipe.down.Take(server->now); }
  bool HasEnded() const override { return pipe.down.HasEnded(server->now); }

 private:
  // Keeps the server, and with it the pipe referred to below, alive as long as the link.
  std::shared_ptr<MemoryServer> server;
  Pipe& pipe;
};

MemoryServer::MemoryServer(const MatchOptions& match, Folders folders)
    // Its record would only fill the output of the scenes and the tests it serves.
    : service(MatchPlugins(match), kMaxRoomConnections, [](std::string_view) {}),
      routes(service, std::move(folders)),
      random(~match.seed) {}

// Defined here because destroying the pipes needs the complete Pipe, which the header only
// declares.
MemoryServer::~MemoryServer() = default;

void MemoryServer::AdvanceTo(Time time) {
  // Never goes back, so several apps can call this with times of their own.
  now = std::max(now, time);
  for (std::size_t i = 0; i < pipes.size(); ++i) {
    Pipe& pipe = *pipes[i];
    while (const std::optional<std::string> frame = pipe.up.Take(now)) service.Receive(pipe, *frame, now);
    // The hang-up stays in its lane, so Closed is called again for this pipe on each later
    // advance.
    if (pipe.up.HasEnded(now)) service.Closed(pipe);
  }
  // Comes after the frames, so one that is due by now is heard before a deadline that passes at
  // the same time.
  service.Advance(now);
}

std::unique_ptr<rooms::RoomLink> MemoryServer::Connect() {
  // The number is read before the pipe is added, so it equals the pipe's index: the first gets 0.
  Pipe& pipe = *pipes.emplace_back(std::make_unique<Pipe>(*this, ConnectionsOpened()));
  // Only a healthy server tells its service of the connection. A slow one does nothing more here,
  // and the client waits in silence.
  if (condition == Condition::Healthy) service.Open(pipe, GroupKey{}, "in memory", now);
  if (condition == Condition::Unreachable) pipe.Close({});
  if (condition == Condition::Rubbish) pipe.Send(std::string(kRubbish));
  return std::make_unique<Link>(shared_from_this(), pipe);
}

HttpAnswer MemoryServer::Get(std::string_view target, HttpVisit& visit) {
  ++httpRequests;
  if (condition == Condition::Rubbish) return {.status = 200, .body = std::string(kRubbish)};
  return routes.Get(target, visit);
}

void MemoryServer::SetDelays(Time least, Time most) {
  leastDelay = least;
  // Raises the upper end if it is below the lower, as Post relies on their difference not being
  // negative.
  mostDelay = std::max(least, most);
}

void MemoryServer::Kill() {
  condition = Condition::Unreachable;
  // All hang-ups first: a dead server tells nobody that the others have left.
  for (const auto& pipe : pipes) pipe->Close({});
  for (const auto& pipe : pipes) service.Closed(*pipe);
}

// A number that was never given out makes at() throw std::out_of_range.
void MemoryServer::Cut(int connection) {
  pipes.at(connection)->Close({});
  service.Closed(*pipes.at(connection));
}

void MemoryServer::InjectToClient(int connection, std::string frame) { pipes.at(connection)->Send(frame); }

// Takes the same lane as the client's own frames, so it is delayed and arrives in order with them.
void MemoryServer::InjectFromClient(int connection, std::string frame) {
  Pipe& pipe = *pipes.at(connection);
  pipe.Post(pipe.up, std::move(frame));
}

}  // namespace kelvor::server
