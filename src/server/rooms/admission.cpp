#include "server/rooms/admission.h"

#include <algorithm>
#include <utility>

namespace kelvor::server {
namespace {

// Standard streams, the loop's own, the listener, a signal's pipe and a file being read.
constexpr std::size_t kOwnDescriptors = 16;
// Kept from the rooms for HTTP, and for connections that the rooms turn away: a quarter, up to this.
constexpr std::size_t kMostHttpDescriptors = 1024;

constexpr Time Interval(int perSecond) { return Time(std::chrono::seconds(1)) / perSecond; }

std::size_t SocketsFor(std::size_t fileLimit) {
  return fileLimit > kOwnDescriptors ? fileLimit - kOwnDescriptors : 0;
}

}  // namespace

Admission::Pass& Admission::Pass::operator=(Pass&& other) noexcept {
  if (this == &other) return *this;
  Release();
  admission = std::exchange(other.admission, nullptr);
  group = std::move(other.group);
  inHttp = std::exchange(other.inHttp, false);
  requestClock = other.requestClock;
  return *this;
}

void Admission::Pass::ToRooms() {
  if (!std::exchange(inHttp, false)) return;
  --group->http;
}

void Admission::Pass::Release() {
  if (!admission) return;
  ToRooms();
  group.Leave();
  --std::exchange(admission, nullptr)->open;
}

Admission::Admission(std::size_t fileLimit, AddressGroups& groups)
    : groups(groups), maxSockets(SocketsFor(fileLimit)), roomPlaces(RoomPlacesFor(fileLimit)) {}

std::size_t Admission::RoomPlacesFor(std::size_t fileLimit) {
  const std::size_t sockets = SocketsFor(fileLimit);
  return sockets - std::min(kMostHttpDescriptors, sockets / 4);
}

const char* Admission::Admit(Pass& pass, const GroupKey& key, Time now) {
  if (open >= maxSockets) return "too many connections";
  AddressGroups::Member group = groups.Join(key, now);
  if (group->http >= kMaxHttpConnectionsPerAddress) return "too many connections from its address";
  if (!WithinRate(group->connectClock, Interval(kConnectionsPerSecond),
                  kConnectionBurst * Interval(kConnectionsPerSecond), now))
    return "too many new connections from its address";
  ++open;
  ++group->http;
  pass = Pass();
  pass.admission = this;
  pass.group = std::move(group);
  pass.inHttp = true;
  pass.requestClock = now;
  return nullptr;
}

const char* Admission::Request(Pass& pass, Time now) {
  groups.Advance(now);
  if (!WithinRate(pass.requestClock, Interval(kRequestsPerSecond),
                  kRequestBurst * Interval(kRequestsPerSecond), now))
    return "too many requests";
  if (pass.group && !WithinRate(pass.group->requestClock, Interval(kAddressRequestsPerSecond),
                                kAddressRequestBurst * Interval(kAddressRequestsPerSecond), now))
    return "too many requests from its address";
  return nullptr;
}

}  // namespace kelvor::server
