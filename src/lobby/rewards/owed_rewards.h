// OwedRewards: the chip rewards that the player has been shown and not yet collected. Each is kept in the
// preferences from the frame that earned it (the first login, a counted spin, a watched advertisement) until
// the frame that pays it, so the reward and what earned it land in one save, and so do its chips and its
// leaving. A quit in between leaves it owed, and the next start offers it again.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/callback.h"
#include "platform/engine/scene/component.h"

namespace kelvor::KelvorExtras {

struct OwedReward {
  int amount = 0;
  std::string caption;
  friend bool operator==(const OwedReward&, const OwedReward&) = default;
};

// In the order they were earned.
std::vector<OwedReward> OwedRewardList();
void KeepOwed(const OwedReward& reward);
// Adds the chips and forgets one such reward, in one save.
void PayOwed(const OwedReward& reward);
// Forgets one such reward without paying it: what earned it is given back instead.
void DropOwed(const OwedReward& reward);

// Keeps the reward and opens the pop-up for it, which pays it at the collect tap while `owner` lives.
void OfferOwed(const OwedReward& reward, Owner owner);

// Offers again, once the player has entered the lobby, what the last run left owed.
class OwedRewards : public Component {
 private:
  void OnStart() override;

  bool offered_ = false;
};

}  // namespace kelvor::KelvorExtras
