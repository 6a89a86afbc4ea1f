// The room that the client is in, as of the last message that it has delivered.
#pragma once

#include "platform/rooms/wire/messages.h"

namespace kelvor::rooms {

// Members come and go, so keep a copy of a Member, or its actor number, rather than a reference.
class JoinedRoom {
 public:
  // None when the description contradicts itself.
  static std::optional<JoinedRoom> From(wire::Joined joined);

  const std::string& Name() const { return state_.room; }
  int MaxPlayers() const { return state_.maxPlayers; }
  bool IsOpen() const { return state_.open; }
  bool IsVisible() const { return state_.visible; }
  std::optional<std::string> Property(const std::string& key) const;

  // In order of actor number; the local member is always among them.
  const std::vector<Member>& Members() const { return state_.members; }
  int MemberCount() const { return static_cast<int>(state_.members.size()); }
  const Member* Find(int actor) const;
  const Member& Local() const { return *Find(state_.actor); }
  const Member& Master() const { return *Find(state_.master); }
  bool IsLocal(const Member& member) const { return member.actor == state_.actor; }
  bool IsMaster(const Member& member) const { return member.actor == state_.master; }
  const Member& Next(const Member& member) const { return NextInRing(state_.members, member.actor); }

  // For the client. Those that return false have changed nothing: the server has said what cannot be.
  bool Add(const Member& member);
  bool Remove(int actor);
  bool SetMaster(int actor);
  void Apply(const wire::RoomChange& change);

 private:
  explicit JoinedRoom(wire::Joined joined) : state_(std::move(joined)) {}

  wire::Joined state_;
};

}  // namespace kelvor::rooms
