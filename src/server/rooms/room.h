// One room: its members, master, properties and plugin. It tells its members of every change.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/rooms/peer.h"
#include "server/rooms/plugin.h"
#include "server/rooms/record.h"

namespace kelvor::server {

// Whether a room may hold these properties.
bool AreWithinBounds(const rooms::Properties& properties);

// What the rooms of one service share: the record, and the count of the bytes they have sent.
struct RoomOutlet {
  Record record;
  std::uint64_t sentBytes = 0;
};

class Room {
 public:
  Room(std::string name, const rooms::wire::Create& options, RoomOutlet& outlet);
  Room(const Room&) = delete;

  void SetPlugin(std::unique_ptr<Plugin> value) { plugin = std::move(value); }

  int MaxPlayers() const { return maxPlayers; }
  int Master() const { return master; }
  // In order of actor number.
  const std::vector<rooms::Member>& Members() const { return members; }
  // Whether a random join may bring somebody here.
  bool IsJoinable() const;
  // Whether its plugin's game is still to begin, and takes members for it.
  bool AwaitsStart() const { return plugin && plugin->AdmitsMembers(); }
  bool HasBegun() const { return plugin && plugin->HasBegun(); }
  // The properties that a random join can ask for: those listed at the start that are set.
  const rooms::Properties& Listed() const { return listedProperties; }

  // Returns the new member's actor number. The label names the member's connection in the record; it is the
  // connection's own, and must stay until the member is removed.
  int Add(Peer& peer, const std::string& nickname, const std::string& label);
  void Remove(int actor);

  // Both return false, and change nothing, when the room cannot allow it.
  bool Change(const rooms::wire::RoomChange& change);
  bool ClaimMaster(int actor);

  void Call(int sender, const rooms::wire::Call& call);
  void Raise(int sender, const rooms::wire::Raise& event, Time now);

  std::optional<Time> Deadline() const { return plugin ? plugin->Deadline() : std::nullopt; }
  void OnDeadline(Time now) { plugin->OnDeadline(now); }

  // For the plugin: a member's event, and one of its own, to all.
  void PassOn(int sender, const rooms::wire::Raise& event);
  void Announce(unsigned char code, std::string text);
  // For the plugin: notes a member's event that it drops.
  void Drop(int sender, std::string_view why, Time now);

 private:
  static constexpr int kNobody = 0;
  struct Link {
    Peer* peer;
    const std::string* label;
  };

  void Broadcast(const rooms::wire::Reply& reply, int except = kNobody);
  void Deliver(const Link& to, const std::string& frame);
  std::size_t PlaceOf(int actor) const;
  void ListProperties();

  RoomOutlet& outlet;
  std::string name;
  int maxPlayers;
  rooms::Properties properties;
  std::vector<std::string> listed;
  rooms::Properties listedProperties;
  bool open = true;
  bool visible = true;
  int master = kNobody;
  int lastActor = kNobody;
  std::vector<rooms::Member> members;
  std::vector<Link> links;  // One for each of `members`.
  std::unique_ptr<Plugin> plugin;
};

}  // namespace kelvor::server
