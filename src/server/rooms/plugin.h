// A plugin is the authority inside one room: it sees every raised event first and sends events of its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/rooms/wire/messages.h"
#include "server/rooms/limits.h"

namespace kelvor::server {

class Room;

class Plugin {
 public:
  virtual ~Plugin() = default;

  // The event reaches nobody unless the plugin hands it to Room::PassOn.
  virtual void OnRaise(int sender, const rooms::wire::Raise& event, Time now) = 0;
  // The member is already out of the room, and others remain.
  virtual void OnMemberLeft(int actor) = 0;

  // When the plugin next wants OnDeadline.
  virtual std::optional<Time> Deadline() const = 0;
  virtual void OnDeadline(Time now) = 0;

  virtual bool AdmitsMembers() const = 0;
  // Whether the room's game has begun, as when a match has been dealt.
  virtual bool HasBegun() const = 0;
  virtual bool AllowsNewMaster() const = 0;
};

// Makes the named plugin for a new room, or returns none when it is unknown or does not fit the room.
using PluginFactory = std::function<std::unique_ptr<Plugin>(const std::string& name, Room& room)>;

}  // namespace kelvor::server
