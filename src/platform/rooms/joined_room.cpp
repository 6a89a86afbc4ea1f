/*
 * Holds the state of a room the player is in and keeps its member list consistent. From rebuilds
 * the list through Add, and the other methods then change it one step at a time. Members stay
 * sorted by actor number without duplicates, and both the player and the master are among them.
 */
#include "platform/rooms/joined_room.h"

#include <algorithm>
#include <utility>

namespace kelvor::rooms {

std::optional<JoinedRoom> JoinedRoom::From(wire::Joined joined) {
  // Taken out first, so that each member has to pass the checks in Add; one duplicate or one too
  // many rejects the whole room.
  const std::vector<Member> members = std::exchange(joined.members, {});
  JoinedRoom room(std::move(joined));
  for (const Member& member : members) {
    if (!room.Add(member)) return std::nullopt;
  }
  if (!room.Find(room.state_.actor) || !room.Find(room.state_.master)) return std::nullopt;
  return room;
}

std::optional<std::string> JoinedRoom::Property(const std::string& key) const {
  const auto found = state_.properties.find(key);
  return found != state_.properties.end() ? std::optional(found->second) : std::nullopt;
}

const Member* JoinedRoom::Find(int actor) const {
  const auto found = std::ranges::find(state_.members, actor, &Member::actor);
  return found != state_.members.end() ? &*found : nullptr;
}

bool JoinedRoom::Add(const Member& member) {
  if (Find(member.actor) || MemberCount() >= MaxPlayers()) return false;
  // Inserting at the upper bound keeps the order: 4 goes between 2 and 7.
  state_.members.insert(std::ranges::upper_bound(state_.members, member.actor, {}, &Member::actor), member);
  return true;
}

bool JoinedRoom::Remove(int actor) {
  // The player's own entry cannot be removed, so the list is never empty and front() below is
  // valid. It is the member with the lowest number.
  if (actor == state_.actor || !Find(actor)) return false;
  std::erase_if(state_.members, [&](const Member& member) { return member.actor == actor; });
  // The server says the same in its next message; until then the room must not be without a master.
  if (actor == state_.master) state_.master = state_.members.front().actor;
  return true;
}

bool JoinedRoom::SetMaster(int actor) {
  if (!Find(actor)) return false;
  state_.master = actor;
  return true;
}

// A partial update: properties that are not named, and flags without a value, stay as they are.
void JoinedRoom::Apply(const wire::RoomChange& change) {
  for (const auto& [key, value] : change.properties.value_or(Properties())) state_.properties[key] = value;
  state_.open = change.open.value_or(state_.open);
  state_.visible = change.visible.value_or(state_.visible);
}

}  // namespace kelvor::rooms
