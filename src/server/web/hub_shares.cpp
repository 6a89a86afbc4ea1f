#include <algorithm>

#include "server/web/hub.h"

namespace kelvor::server {

void Hub::CutOffSlowest(const AddressGroup* group, const char* reason) {
  for (auto backlog = backlogs.rbegin(); backlog != backlogs.rend(); ++backlog) {
    if (group && std::get<const AddressGroup*>(*backlog) != group) continue;
    // It leaves the set as it ends.
    return std::get<Backlog*>(*backlog)->CutOff(reason);
  }
}

void Hub::Park(ThreadShare::Waiter& waiter, std::shared_ptr<void> connection,
               const AddressGroups::Member& member) {
  parked[&waiter] = std::move(connection);
  if (std::ranges::none_of(slowed, [&](const auto& group) { return &*group == &*member; }))
    slowed.push_back(rooms.Groups().Join(member.Key(), Now()));
  WaitForTurns();
}

std::shared_ptr<void> Hub::Unpark(ThreadShare::Waiter& waiter) {
  const auto found = parked.find(&waiter);
  if (found == parked.end()) return nullptr;
  std::shared_ptr<void> connection = std::move(found->second);
  parked.erase(found);
  return connection;
}

// A connection is resumed only from here, and never inside another's handler, which would be charged for it.
void Hub::WaitForTurns() {
  std::optional<Time> next;
  std::erase_if(slowed, [&](const AddressGroups::Member& group) {
    const std::optional<Time> turn = group->thread.NextTurn();
    if (turn) next = std::min(next.value_or(Time::max()), *turn);
    return !turn;
  });
  if (!next || (turnsAt && *turnsAt <= *next)) return;
  turnsAt = next;
  turns.expires_at(started + *next);
  turns.async_wait([this](Error error) {
    if (error) return;
    turnsAt.reset();
    const Time now = Now();
    // Resuming one may slow another group, or end the list's last: the list is walked as it stood.
    const std::vector<AddressGroup*> groups = [&] {
      std::vector<AddressGroup*> all;
      for (const AddressGroups::Member& group : slowed) all.push_back(&*group);
      return all;
    }();
    for (AddressGroup* group : groups) group->thread.ResumeNext(now);
    WaitForTurns();
  });
}

}  // namespace kelvor::server
