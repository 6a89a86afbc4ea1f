#include "server/rooms/admission.h"

#include <algorithm>
#include <utility>

namespace kelvor::server {
namespace {

// Standard streams, the loop's own, the listener, a signal's pipe, a file being read, and the few connections
// being told that they are turned away.
constexpr std::size_t kOwnDescriptors = 16;
// HTTP's share, which the rooms cannot take: a quarter, up to this.
constexpr std::size_t kMostHttpDescriptors = 1024;

constexpr Time Interval(int perSecond) { return Time(std::chrono::seconds(1)) / perSecond; }

std::size_t SocketsFor(std::size_t fileLimit) {
  return fileLimit > kOwnDescriptors ? fileLimit - kOwnDescriptors : 0;
}

}  // namespace

Admission::Pass& Admission::Pass::operator=(Pass&& other) noexcept {
  if (this == &other) return *this;
  End();
  admission = std::exchange(other.admission, nullptr);
  group = std::move(other.group);
  inHttp = std::exchange(other.inHttp, false);
  asked = other.asked;
  quiet = std::exchange(other.quiet, nullptr);
  requestClock = other.requestClock;
  return *this;
}

void Admission::Pass::Quiet(QuietHttp& connection) {
  if (!inHttp || quiet) return;
  quiet = &connection;
  connection.inServer = admission->quiet.insert(admission->quiet.end(), quiet);
  connection.inGroup = group->quietHttp.insert(group->quietHttp.end(), quiet);
}

void Admission::Pass::Busy() {
  if (!quiet) return;
  admission->quiet.erase(quiet->inServer);
  group->quietHttp.erase(quiet->inGroup);
  quiet = nullptr;
}

void Admission::Pass::ToRooms() {
  Busy();
  if (!std::exchange(inHttp, false)) return;
  --group->http;
  --admission->http;
}

void Admission::Pass::End() {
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
  AddressGroups::Member group = groups.Join(key, now);
  if (group->http - group->quietHttp.size() >= kMaxHttpConnectionsPerAddress)
    return "too many connections from its address";
  // Those that cost the server keep to HTTP's share; quiet ones may use what the rooms do not, for a while.
  if (http - quiet.size() >= maxSockets - roomPlaces) return "too many connections";
  if (open >= maxSockets) {
    if (quiet.empty()) return "too many connections";
    QuietHttp& quietest = group->quietHttp.empty() ? *quiet.front() : *group->quietHttp.front();
    quietest.CloseQuiet();
  }
  ++open;
  ++http;
  ++group->http;
  pass = Pass();
  pass.admission = this;
  pass.group = std::move(group);
  pass.inHttp = true;
  pass.requestClock = now;
  return nullptr;
}

// A connection pays for being new with its first request: refusing one that asks for nothing would save the
// server nothing, since its accepting and closing are done either way, and would turn away the honest
// connections of its address with it.
const char* Admission::Request(Pass& pass, Time now) {
  groups.Advance(now);
  if (!pass.group) return nullptr;
  AddressGroup& group = *pass.group;
  if (!pass.asked && !WithinRate(group.connectClock, Interval(kConnectionsPerSecond),
                                 kConnectionBurst * Interval(kConnectionsPerSecond), now))
    return "too many new connections from its address";
  pass.asked = true;
  if (!WithinRate(pass.requestClock, Interval(kRequestsPerSecond),
                  kRequestBurst * Interval(kRequestsPerSecond), now))
    return "too many requests";
  if (!WithinRate(group.requestClock, Interval(kAddressRequestsPerSecond),
                  kAddressRequestBurst * Interval(kAddressRequestsPerSecond), now))
    return "too many requests from its address";
  return nullptr;
}

}  // namespace kelvor::server
