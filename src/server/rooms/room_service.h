// All connections and rooms of one server. It has no socket and no clock: a front hands it frames and the
// time, and calls Advance when NextDeadline has come. It keeps the record of what it refuses.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>

#include "server/rooms/address_groups.h"
#include "server/rooms/room.h"
#include "server/rooms/room_index.h"

namespace kelvor::server {

class RoomService {
 public:
  explicit RoomService(PluginFactory plugins = {}, std::size_t maxConnections = kMaxRoomConnections,
                       Record::Sink record = Record::ToStandardError,
                       std::size_t maxPerAddress = kMaxRoomConnectionsPerAddress);

  // `peer` must live until it is closed by the service or handed to Closed or Dropped. Any of these may close
  // it; calls for a peer that is closed do nothing. The connections of one address group share
  // `maxPerAddress` places; `address` names the far end in the record, as HOST:PORT.
  void Open(Peer& peer, const GroupKey& group, std::string_view address, Time now);
  void Receive(Peer& peer, std::string_view frame, Time now);
  // Counts frames that carry no message, such as pings and the parts of a message, against the connection's
  // rate.
  void CountFrames(Peer& peer, std::size_t frames, Time now);
  // The connection has ended: the far end hung up, or the server is going.
  void Closed(Peer& peer);
  // The front has ended the connection itself, for this reason.
  void Dropped(Peer& peer, std::string_view reason, Time now);

  // A line of the record from the rest of the server, such as its HTTP side.
  void Note(std::string_view line, Time now) { outlet.record.Write(line, now); }

  std::optional<Time> NextDeadline() const;
  void Advance(Time now);

  std::size_t ConnectionCount() const { return connections.size(); }
  // What each address group holds and spends, on either side of the server.
  AddressGroups& Groups() { return groups; }
  std::size_t RoomCount() const { return rooms.size(); }

 private:
  using RoomId = RoomIndex::Id;

  struct Connection {
    Peer* peer = nullptr;
    std::uint64_t number = 0;
    std::string label;  // The number and the address, for the record.
    AddressGroups::Member group;
    Time openedAt{};
    // When the frames so far would have been through at the steady rate.
    Time rateClock{};
    bool greeted = false;
    std::string version;
    std::string nickname;
    std::optional<RoomId> room;
    int actor = 0;
    // When its last search for rooms of a plugin found none, and the plugin.
    std::optional<Time> fruitlessSearch;
    std::string searchedPlugin;
  };

  struct HostedRoom {
    std::unique_ptr<Room> room;
    std::string version;
    std::string plugin;
    std::optional<Time> deadline;  // As entered in `deadlines`.

    // A room with a plugin is the game's, and its maker's group answers for it.
    AddressGroups::Member maker;
    Time madeAt{};
    bool offered = false;  // To searches; as its maker's group has it.
    bool waiting = false;  // Counted among its group's offered rooms that wait for a player.
    bool held = false;  // Made as the game makes it, and waits for its group to have room for one more offer.
    bool spoiled = false;
    bool begun = false;
    std::optional<Time> fullSince;
    std::optional<Time> review;          // As entered in `reviews`.
    std::map<int, Connection*> members;  // By actor.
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
  // For a room with a plugin: whether it is still offered, and whether it has been spoiled or begun.
  void Review(RoomId id, HostedRoom& hosted);
  // `by` spoiled the room: its group's rooms are offered no longer.
  void Spoil(HostedRoom& hosted, Connection& by, std::string_view how);
  void Withdraw(RoomId id, HostedRoom& hosted);
  // Counts the room among its maker's group's offered rooms that wait for a player; filing it is Refile's.
  void Offer(RoomId id, HostedRoom& hosted);
  // Offers the group's held rooms, the oldest first, while it may have one more waiting.
  void OfferHeld(MatchStanding& standing);
  // Charges the connection for frames it sent or made the server send, and closes it when it is over its
  // budget; false then, when `connection` is gone.
  bool Charge(Connection& connection, Time cost, std::string_view reason, Time now);
  bool ChargeFrames(Connection& connection, std::size_t frames, Time now);
  void Expel(Connection& connection, std::string_view reason, Time now);

  // Before the connections, which hold its entries.
  AddressGroups groups;
  PluginFactory plugins;
  RoomOutlet outlet;
  std::size_t maxConnections;
  std::size_t maxPerAddress;
  std::uint64_t lastConnection = 0;
  std::size_t searchSteps = 0;  // Those of the last request, for its sender to pay.
  RoomId lastRoom = 0;
  std::unordered_map<Peer*, Connection> connections;
  std::unordered_map<RoomId, HostedRoom> rooms;

  std::map<std::uint64_t, Connection*> awaitingHello;  // The oldest first.
  RoomIndex joinable;
  std::set<std::pair<Time, RoomId>> deadlines;
  std::set<std::pair<Time, RoomId>> reviews;
  Time clock{};  // The latest time it was told.
};

}  // namespace kelvor::server
