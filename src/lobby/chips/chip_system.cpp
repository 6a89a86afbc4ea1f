/*
 * Reads the chip balance from the preferences on each query and, after each write, reads it back
 * and hands it to the labels through OnSyncUI.
 */
#include "lobby/chips/chip_system.h"

#include <algorithm>
#include <limits>

#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace kelvor::KelvorExtras {
namespace {

constexpr const char* kChipsKey = "KelvorGold_Chips";

}  // namespace

int ChipSystem::Chips() { return m_TotalChips = Use<Preferences>().GetInt(kChipsKey, kStartingChips); }

void ChipSystem::SetChips(int value) {
  Use<Preferences>().SetInt(kChipsKey, std::max(value, 0));
  OnSyncUI.Raise(Chips());
}

void ChipSystem::AddChips(int amount) {
  // Added in 64 bits, because 2147483000 + 1000 would overflow an int; the clamp then stores
  // 2147483647.
  const std::int64_t sum = std::int64_t{Chips()} + amount;
  SetChips(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

void ChipCountUISync::Sync(int count) { node().Require<Text>().SetText(std::to_string(count)); }

void ChipCountUISync::InitSync() {
  const auto chips = ChipSystem::instance();
  if (!chips) return;
  chips->OnSyncUI.Add(this, [this](int count) { Sync(count); });
  // The start-up event may have been raised before this label subscribed, so it fetches its first
  // value itself.
  Sync(chips->Chips());
}

}  // namespace kelvor::KelvorExtras
