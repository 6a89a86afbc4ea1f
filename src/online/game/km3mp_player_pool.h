// KM3MPPlayerPool: the scene's seats in seat order, and the split of the deal among them.
#pragma once

#include "online/seat/kelvor_player.h"
#include "platform/engine/core/single_instance.h"

namespace kelvor::KelvorMatch3MP {

class KM3MPPlayerPool : public Component, public SingleInstance<KM3MPPlayerPool> {
 public:
  KelvorPlayers m_AllPlayers;
  // One of each a seat. They are only counted.
  std::vector<Sprite> m_AllPlayerProfileSprites;
  std::vector<std::string> m_AllPlayerNames;

  int TotalPlayer() const { return static_cast<int>(m_AllPlayers.size()); }

  // Shows the seats and gives each an equal slice of what follows the start cards. Throws where the three
  // lists differ in length.
  void Initialize4Players(const KelvorCards& allPlayerStockCards);

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override { ShowViews(false); }
  void ShowViews(bool shown);
};

}  // namespace kelvor::KelvorMatch3MP
