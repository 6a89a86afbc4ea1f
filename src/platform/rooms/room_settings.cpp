/*
 * Picks the address to connect to: the home address, a full HOST:PORT, or a bare host with a port
 * added.
 */
#include "platform/rooms/room_settings.h"

#include <utility>

namespace kelvor::rooms {

Address RoomSettings::Resolve(const Address& home) const {
  if (server.empty()) return home;
  if (const std::optional<Address> whole = Address::Parse(server)) return *whole;
  // With home port 7450, a port of 0 or 70000 gives 7450, and 8000 gives 8000.
  return {server,
          port > 0 && std::in_range<std::uint16_t>(port) ? static_cast<std::uint16_t>(port) : home.port};
}

}  // namespace kelvor::rooms
