/*
 * Keeps a room's members and tells them of its changes in encoded frames. `members` and `links`
 * match by index, so both must change together. Each frame leaves through Deliver, which counts
 * its bytes in the shared outlet. A raised event goes to the plugin first, if there is one.
 */
#include "server/rooms/room.h"

#include <algorithm>

namespace kelvor::server {

namespace wire = rooms::wire;

bool AreWithinBounds(const rooms::Properties& properties) {
  std::size_t bytes = 0;
  for (const auto& [key, value] : properties) bytes += key.size() + value.size();
  return properties.size() <= kMaxProperties && bytes <= kMaxPropertyBytes;
}

Room::Room(std::string name, const wire::Create& options, RoomOutlet& outlet)
    : outlet(outlet),
      name(std::move(name)),
      maxPlayers(options.maxPlayers),
      properties(options.properties),
      listed(options.listed) {
  ListProperties();
}

bool Room::IsJoinable() const {
  return open && visible && std::ssize(members) < maxPlayers && (!plugin || plugin->AdmitsMembers());
}

int Room::Add(Peer& peer, const std::string& nickname, const std::string& label) {
  const bool created = members.empty();
  const rooms::Member member{++lastActor, nickname};
  if (created) master = member.actor;
  // Sent before the newcomer is in the lists, so only the others get it; the newcomer gets Joined
  // instead, whose member list already has it.
  Broadcast(wire::Entered{member});
  members.push_back(member);
  links.push_back({&peer, &label});
  Deliver(links.back(), wire::Encode(wire::Joined{name, created, member.actor, master, maxPlayers, members,
                                                  properties, open, visible}));
  return member.actor;
}

void Room::Remove(int actor) {
  const std::size_t place = PlaceOf(actor);
  members.erase(members.begin() + place);
  links.erase(links.begin() + place);
  // With nobody left there is no one to tell and no new master to pick, and the plugin hears only
  // of leavings that others remain after.
  if (members.empty()) return;
  Broadcast(wire::MemberLeft{actor});
  if (actor == master) {
    // Actor numbers only grow and members are appended, so the front is the one longest inside.
    master = members.front().actor;
    Broadcast(wire::MasterChanged{master});
  }
  if (plugin) plugin->OnMemberLeft(actor);
}

bool Room::Change(const wire::RoomChange& change) {
  if (change.properties) {
    rooms::Properties merged = *change.properties;
    // `insert` skips keys already there, so the change's values win and the rest stay: {a:1, b:2}
    // changed by {b:3} gives {a:1, b:3}. Working on a copy lets a refusal leave the room as it
    // was.
    merged.insert(properties.begin(), properties.end());
    if (!AreWithinBounds(merged)) return false;
    properties = std::move(merged);
    ListProperties();
  }
  open = change.open.value_or(open);
  visible = change.visible.value_or(visible);
  Broadcast(wire::RoomChanged{change});
  return true;
}

bool Room::ClaimMaster(int actor) {
  if (actor != master && plugin && !plugin->AllowsNewMaster()) return false;
  master = actor;
  Broadcast(wire::MasterChanged{master});
  return true;
}

void Room::Call(int sender, const wire::Call& call) {
  const wire::Called called{call, sender};
  if (call.target == wire::Target::Master) {
    Deliver(links[PlaceOf(master)], wire::Encode(called));
  } else {
    // The sender is left out here, while a call to the master reaches it even when it is the
    // sender.
    Broadcast(called, sender);
  }
}

void Room::Raise(int sender, const wire::Raise& event, Time now) {
  if (plugin) {
    plugin->OnRaise(sender, event, now);
  } else {
    PassOn(sender, event);
  }
}

void Room::PassOn(int sender, const wire::Raise& event) {
  const rooms::Value senderNumber{std::to_string(sender), /*isString=*/false};
  Broadcast(
      wire::Event{event.code, {{rooms::kContentKey, event.content}, {rooms::kSenderKey, senderNumber}}});
}

void Room::Announce(unsigned char code, std::string text) {
  Broadcast(wire::Event{code, {{rooms::kPluginTextKey, {std::move(text)}}}});
}

void Room::Drop(int sender, std::string_view why, Time now) {
  outlet.record.Write("dropped " + *links[PlaceOf(sender)].label + ": " + std::string(why), now);
}

void Room::Broadcast(const wire::Reply& reply, int except) {
  const std::string frame = wire::Encode(reply);
  for (std::size_t i = 0; i < members.size(); ++i) {
    // Actor numbers start at 1, so the default kNobody leaves no one out.
    if (members[i].actor != except) Deliver(links[i], frame);
  }
}

void Room::Deliver(const Link& to, const std::string& frame) {
  outlet.sentBytes += frame.size();
  to.peer->Send(frame);
}

std::size_t Room::PlaceOf(int actor) const {
  // The actor must be inside: for any other this gives the size of `members`, one past the last
  // link.
  return std::ranges::find(members, actor, &rooms::Member::actor) - members.begin();
}

void Room::ListProperties() {
  listedProperties.clear();
  for (const std::string& key : listed) {
    if (const auto found = properties.find(key); found != properties.end()) listedProperties.insert(*found);
  }
}

}  // namespace kelvor::server
