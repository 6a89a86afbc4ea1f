// Who may open a connection, and how often a connection and its address may ask for something over HTTP. It
// keeps the descriptors that a full server needs to say so, and one address from taking what others need.
//
// The rooms and HTTP each have a share of the descriptors that the other cannot take. What counts against an
// address's bound of HTTP connections is what costs the server: those in their handshake or request. One that
// was answered and waits quietly for its next request costs nothing until descriptors run short; then the
// quietest are closed first, the newcomer's own group's before the rest.
#pragma once

#include <cstddef>
#include <cstdint>

#include "server/rooms/address_groups.h"

namespace kelvor::server {

class Admission {
 public:
  // Each open connection holds one. Move-only; ending it gives its place back.
  class Pass {
   public:
    Pass() = default;
    Pass(Pass&& other) noexcept { *this = std::move(other); }
    Pass& operator=(Pass&& other) noexcept;
    ~Pass() { End(); }

    // The connection was answered and waits for its next request, which it may be closed for.
    void Quiet(QuietHttp& connection);
    // It has a request again.
    void Busy();
    // Leaves the HTTP side for the rooms, which count their own connections from each address.
    void ToRooms();
    void End();
    // Its address's group, for as long as the connection lasts.
    const AddressGroups::Member& Group() const { return group; }

   private:
    friend class Admission;

    Admission* admission = nullptr;
    AddressGroups::Member group;
    bool inHttp = false;
    bool asked = false;  // Whether it has made a request yet.
    QuietHttp* quiet = nullptr;
    Time requestClock{};
  };

  // `fileLimit` is the process's open-file limit; `groups` outlives this.
  Admission(std::size_t fileLimit, AddressGroups& groups);

  // The room connections that leave enough descriptors to turn the next ones away, and to serve HTTP.
  static std::size_t RoomPlacesFor(std::size_t fileLimit);
  std::size_t RoomPlaces() const { return roomPlaces; }

  // A connection from the group `key` may stay, or else this says why it may not. It may close a quiet
  // connection for its descriptor.
  const char* Admit(Pass& pass, const GroupKey& key, Time now);
  // A request of the connection that holds `pass`: null when it is within its budget and its address's.
  const char* Request(Pass& pass, Time now);

 private:
  AddressGroups& groups;
  std::size_t maxSockets;
  std::size_t roomPlaces;
  std::size_t open = 0;  // Passes, in the rooms or not.
  std::size_t http = 0;  // Of those, not in the rooms.
  QuietHttp::List quiet;
};

}  // namespace kelvor::server
