// ChipSystem: the player's balance, kept in the preferences, and the label that follows it.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"

namespace kelvor::KelvorExtras {

class ChipSystem : public Component, public SingleInstance<ChipSystem> {
 public:
  static constexpr int kStartingChips = 3000;
  static constexpr int kEntryFee = 200;

  // Raised with the balance on every write, and once at the start.
  Event<int> OnSyncUI;
  // The balance as last read or written.
  int m_TotalChips = 0;

  int Chips();
  // Never stores less than 0.
  void SetChips(int value);
  // How every gain and loss is booked: the sum stops at 0 and at the largest balance.
  void AddChips(int amount);
  void Init1K() { SetChips(kEntryFee); }
  int GetChip() const { return m_TotalChips; }

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override { SetChips(Chips()); }
};

// Shows the balance in the text on its object.
class ChipCountUISync : public Component {
 public:
  void Sync(int count);
  void InitSync();

 private:
  void OnStart() override { InitSync(); }
};

}  // namespace kelvor::KelvorExtras
