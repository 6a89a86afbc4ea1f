#include "lobby/rewards/owed_rewards.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "lobby/chips/chip_system.h"
#include "lobby/identity/login_manager.h"
#include "lobby/rewards/coin_collector.h"
#include "platform/storage/preferences.h"

namespace kelvor::KelvorExtras {
namespace {

// One reward a line: its amount, a blank and its caption.
constexpr const char* kOwedKey = "KelvorGold_OwedRewards";

void Store(const std::vector<OwedReward>& rewards) {
  std::string text;
  for (const OwedReward& reward : rewards)
    text += std::to_string(reward.amount) + " " + reward.caption + "\n";
  if (text.empty()) return Use<Preferences>().DeleteKey(kOwedKey);
  Use<Preferences>().SetString(kOwedKey, std::move(text));
}

void Forget(const OwedReward& reward) {
  std::vector<OwedReward> rewards = OwedRewardList();
  if (const auto found = std::ranges::find(rewards, reward); found != rewards.end()) rewards.erase(found);
  Store(rewards);
}

void Present(const OwedReward& reward, Owner owner) {
  const auto pay = [reward](bool collected) {
    if (collected) PayOwed(reward);
  };
  CoinCollector::instance()->CollectCoin(reward.amount, {std::move(owner), pay}, reward.caption);
}

}  // namespace

// A line that cannot be read is passed over: it pays nothing, but keeps no other from being paid.
std::vector<OwedReward> OwedRewardList() {
  std::vector<OwedReward> rewards;
  std::istringstream lines(Use<Preferences>().GetString(kOwedKey));
  for (std::string line; std::getline(lines, line);) {
    OwedReward reward;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), reward.amount);
    if (error != std::errc() || end == line.data() + line.size() || *end != ' ' || reward.amount <= 0)
      continue;
    reward.caption = line.substr(end + 1 - line.data());
    rewards.push_back(std::move(reward));
  }
  return rewards;
}

void KeepOwed(const OwedReward& reward) {
  std::vector<OwedReward> rewards = OwedRewardList();
  rewards.push_back(reward);
  Store(rewards);
}

void PayOwed(const OwedReward& reward) {
  Forget(reward);
  ChipSystem::instance()->AddChips(reward.amount);
}

void DropOwed(const OwedReward& reward) { Forget(reward); }

void OfferOwed(const OwedReward& reward, Owner owner) {
  KeepOwed(reward);
  Present(reward, std::move(owner));
}

// Only what was owed when the game started: what this run earns is on show already. The login panel comes
// first; the pop-ups come once the player is in, as a login's own reward does.
void OwedRewards::OnStart() {
  const auto manager = IdentityAndSocial::LoginManager::instance();
  if (!manager || !CoinCollector::instance()) return;
  manager->OnLoadInfoObservers.Add(this, [this, rewards = OwedRewardList()](const auto&) {
    if (std::exchange(offered_, true)) return;
    for (const OwedReward& reward : rewards) Present(reward, CoinCollector::instance());
  });
}

}  // namespace kelvor::KelvorExtras
