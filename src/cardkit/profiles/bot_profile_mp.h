// BotProfileMP: makes the names and picture addresses by which bots pass for players online.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cardkit/profiles/profile_slots.h"
#include "platform/engine/core/single_instance.h"

namespace kelvor {

class BotProfileMP : public Component, public SingleInstance<BotProfileMP> {
 public:
  std::vector<UINameSlot> AllNames;
  // Without a slash at its end.
  std::string pictureStore;

  // A name and a picture address. Male seven times in ten, and always after one female. Neither a name nor a
  // picture number comes twice until all are taken.
  std::pair<std::string, std::string> GetRandomProfileMP();

 private:
  void OnWake() override { BecomeInstance(); }
  std::vector<std::string> NamesOf(bool male) const;

  std::vector<std::string> _players;
  std::vector<int> _imageIndex;
  bool _girlPresent = false;
};

}  // namespace kelvor
