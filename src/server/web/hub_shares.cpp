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
    slowed.push_back(member.Again());
  ResumeSlowed();
}

std::shared_ptr<void> Hub::Unpark(ThreadShare::Waiter& waiter) {
  const auto found = parked.find(&waiter);
  if (found == parked.end()) return nullptr;
  std::shared_ptr<void> connection = std::move(found->second);
  parked.erase(found);
  return connection;
}

// Resumes each slowed group's next connection whose turn has come, and waits for the next turn.
void Hub::ResumeSlowed() {
  const Time now = Now();
  std::optional<Time> next;
  std::erase_if(slowed, [&](const AddressGroups::Member& group) {
    group->thread.ResumeNext(now);
    const std::optional<Time> turn = group->thread.NextTurn();
    if (turn) next = std::min(next.value_or(Time::max()), *turn);
    return !turn;
  });
  if (!next || (turnsAt && *turnsAt <= *next && *turnsAt > now)) return;
  turnsAt = next;
  turns.expires_at(started + *next);
  turns.async_wait([this](Error error) {
    if (error) return;
    turnsAt.reset();
    ResumeSlowed();
  });
}

}  // namespace kelvor::server
