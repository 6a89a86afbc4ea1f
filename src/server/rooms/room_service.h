// All connections and rooms of one server. It has no socket and no clock: a front hands it frames and the
// time, and calls Advance when NextDeadline has come.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>

#include "server/rooms/room.h"
#include "server/rooms/room_index.h"

namespace kelvor::server {

class RoomService {
 public:
  explicit RoomService(PluginFactory plugins = {}, std::size_t maxConnections = kMaxRoomConnections);

  // `peer` must live until it is closed by the service or handed to Closed. Any of these may close it; calls
  // for a peer that is closed do nothing.
  void Open(Peer& peer, Time now);
  void Receive(Peer& peer, std::string_view frame, Time now);
  // Counts a frame that carries no message, such as a ping, against the connection's rate.
  void CountFrame(Peer& peer, Time now);
  void Closed(Peer& peer);

  std::optional<Time> NextDeadline() const;
  void Advance(Time now);

  std::size_t ConnectionCount() const { return connections.size(); }
  std::size_t RoomCount() const { return rooms.size(); }

 private:
  using RoomId = RoomIndex::Id;

  struct Connection {
    Peer* peer = nullptr;
    std::uint64_t number = 0;
    Time openedAt{};
    // When the frames so far would have been through at the steady rate.
    Time rateClock{};
    bool greeted = false;
    std::string version;
    std::string nickname;
    std::optional<RoomId> room;
    int actor = 0;
  };

  struct HostedRoom {
    std::unique_ptr<Room> room;
    std::string version;
    std::optional<Time> deadline;  // As entered in `deadlines`.
  };

  // Why a request is refused; null when it was served.
  using Refusal = const char*;

  Refusal Serve(Connection& from, const rooms::wire::Hello& hello, Time now);
  Refusal Serve(Connection& from, const rooms::wire::JoinLobby&, Time now);
  Refusal Serve(Connection& from, const rooms::wire::LeaveLobby&, Time now);
  Refusal Serve(Connection& from, const rooms::wire::JoinRandom& wish, Time now);
  Refusal Serve(Connection& from, const rooms::wire::Create& options, Time now);
  Refusal Serve(Connection& from, const rooms::wire::Leave&, Time now);
  Refusal Serve(Connection& from, const rooms::wire::SetRoom& change, Time now);
  Refusal Serve(Connection& from, const rooms::wire::ClaimMaster&, Time now);
  Refusal Serve(Connection& from, const rooms::wire::Call& call, Time now);
  Refusal Serve(Connection& from, const rooms::wire::Raise& event, Time now);

  Room* RoomOf(const Connection& connection);
  void Enter(Connection& connection, RoomId id);
  void LeaveRoom(Connection& connection);
  // Brings the indexes up to date after anything happened in the room, and removes it when it is empty.
  void Refile(RoomId id);
  void Expel(Peer& peer, std::string_view reason);

  PluginFactory plugins;
  std::size_t maxConnections;
  std::uint64_t lastConnection = 0;
  RoomId lastRoom = 0;
  std::unordered_map<Peer*, Connection> connections;
  std::unordered_map<RoomId, HostedRoom> rooms;

  std::map<std::uint64_t, Connection*> awaitingHello;  // The oldest first.
  RoomIndex joinable;
  std::set<std::pair<Time, RoomId>> deadlines;
};

}  // namespace kelvor::server
