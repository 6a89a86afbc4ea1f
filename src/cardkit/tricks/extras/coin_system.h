// CoinSystem: a table's own wallet, apart from the app's chips. It never runs dry.
#pragma once

#include <cstdint>

#include "platform/engine/core/single_instance.h"
#include "platform/ui/text.h"

namespace kelvor::MORLAK_KIT {

class CoinSystem : public Component, public SingleInstance<CoinSystem> {
 public:
  static constexpr std::string_view coinDataKey = "CoinData";

  int TotalCoins = 1000;
  // The stake.
  int m_Cost = 200;
  // Optional.
  Ref<Text> m_CoinText;

  // Wins twice the stake.
  void AddCoins();
  // Loses the stake, but leaves at least 500.
  void DeductCoins();
  void SaveCoinData() const;
  void LoadCoinData();
  void UpdateInUI() const;

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override;

  void SetBalance(std::int64_t coins);
};

}  // namespace kelvor::MORLAK_KIT
