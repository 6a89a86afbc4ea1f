#include "server/rooms/admission.h"

#include <algorithm>
#include <utility>

namespace kelvor::server {
namespace {

// Standard streams, the loop's own, the listener, a signal's pipe and a file being read.
constexpr std::size_t kOwnDescriptors = 16;
// Kept from the rooms for HTTP, and for connections that the rooms turn away: a quarter, up to this.
constexpr std::size_t kMostHttpDescriptors = 1024;
// How often the addresses that have nothing left to wait for are forgotten.
constexpr std::uint64_t kSweepEvery = 1024;

constexpr Time Interval(int perSecond) { return Time(std::chrono::seconds(1)) / perSecond; }

}  // namespace

Admission::Pass& Admission::Pass::operator=(Pass&& other) noexcept {
  if (this == &other) return *this;
  Release();
  admission = std::exchange(other.admission, nullptr);
  host = std::exchange(other.host, nullptr);
  requestClock = other.requestClock;
  return *this;
}

void Admission::Pass::ToRooms() {
  if (!host) return;
  --host->http;
  admission->Forget(*std::exchange(host, nullptr));
}

void Admission::Pass::Release() {
  if (!admission) return;
  ToRooms();
  --std::exchange(admission, nullptr)->open;
}

Admission::Admission(std::size_t fileLimit)
    : maxSockets(fileLimit > kOwnDescriptors ? fileLimit - kOwnDescriptors : 0),
      roomPlaces(maxSockets - std::min(kMostHttpDescriptors, maxSockets / 4)) {}

const char* Admission::Admit(Pass& pass, const std::string& address, Time now) {
  lastNow = now;
  if (++admitted % kSweepEvery == 0) Sweep();
  if (open >= maxSockets) return "too many connections";
  Host& host = hosts[address];
  host.address = address;
  const char* refusal = nullptr;
  if (host.http >= kMaxHttpConnectionsPerAddress)
    refusal = "too many connections from its address";
  else if (!WithinRate(host.connectClock, Interval(kConnectionsPerSecond),
                       kConnectionBurst * Interval(kConnectionsPerSecond), now))
    refusal = "too many new connections from its address";
  if (refusal) {
    Forget(host);
    return refusal;
  }
  ++open;
  ++host.http;
  pass = Pass();
  pass.admission = this;
  pass.host = &host;
  pass.requestClock = now;
  return nullptr;
}

const char* Admission::Request(Pass& pass, Time now) {
  lastNow = now;
  if (!WithinRate(pass.requestClock, Interval(kRequestsPerSecond),
                  kRequestBurst * Interval(kRequestsPerSecond), now))
    return "too many requests";
  if (pass.host && !WithinRate(pass.host->requestClock, Interval(kAddressRequestsPerSecond),
                               kAddressRequestBurst * Interval(kAddressRequestsPerSecond), now))
    return "too many requests from its address";
  return nullptr;
}

// An address is kept while it has a connection, or a budget that has not filled up again.
bool Admission::IsIdle(const Host& host) const {
  return host.http == 0 && host.connectClock <= lastNow && host.requestClock <= lastNow;
}

void Admission::Forget(Host& host) {
  if (IsIdle(host)) hosts.erase(hosts.find(host.address));
}

void Admission::Sweep() {
  std::erase_if(hosts, [this](const auto& entry) { return IsIdle(entry.second); });
}

}  // namespace kelvor::server
