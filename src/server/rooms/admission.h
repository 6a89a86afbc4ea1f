// Who may open a connection, and how often a connection and its address may ask for something over HTTP. It
// keeps the descriptors that a full server needs to say so, and one address from taking what others need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "server/rooms/limits.h"

namespace kelvor::server {

class Admission {
  struct Host {
    std::string address;
    std::size_t http = 0;  // Its connections that are not in the rooms.
    Time connectClock{};
    Time requestClock{};
  };

 public:
  // Each open connection holds one. Move-only; ending it gives its place back.
  class Pass {
   public:
    Pass() = default;
    Pass(Pass&& other) noexcept { *this = std::move(other); }
    Pass& operator=(Pass&& other) noexcept;
    ~Pass() { Release(); }

    // Leaves the HTTP side for the rooms, which count their own connections from each address.
    void ToRooms();

   private:
    friend class Admission;
    void Release();

    Admission* admission = nullptr;
    Host* host = nullptr;
    Time requestClock{};
  };

  // `fileLimit` is the process's open-file limit.
  explicit Admission(std::size_t fileLimit);

  // The room connections that leave enough descriptors to turn the next ones away, and to serve HTTP.
  std::size_t RoomPlaces() const { return roomPlaces; }

  // A connection from `address` (without its port) may stay, or else this says why it may not.
  const char* Admit(Pass& pass, const std::string& address, Time now);
  // A request of the connection that holds `pass`: null when it is within its budget and its address's.
  const char* Request(Pass& pass, Time now);

 private:
  bool IsIdle(const Host& host) const;
  void Forget(Host& host);
  void Sweep();

  std::size_t maxSockets;
  std::size_t roomPlaces;
  std::size_t open = 0;
  Time lastNow{};
  std::uint64_t admitted = 0;
  std::unordered_map<std::string, Host> hosts;
};

}  // namespace kelvor::server
