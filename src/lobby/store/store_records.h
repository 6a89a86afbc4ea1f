// The theme store's items, and the records in which their states are saved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/picture.h"

namespace kelvor {
class JsonFields;
}

namespace kelvor::KelvorExtras {

enum class StoreContentState { SELECTED, NOT_SELECTED, LOCKED, COMMING_SOON };
// Empty for a number that is none of the four.
std::string_view NameOf(StoreContentState state);

// Pictures are saved by name, and of a saved item only the state is ever used.
struct StoreContentData {
  Sprite ContentVisual;
  StoreContentState ContentState = StoreContentState::LOCKED;
  std::string Caption;
  void Fields(JsonFields& field);
};

struct BGContentPair {
  // What the background's tile shows.
  Sprite bgContentIcon;
  StoreContentData storeContentData;
  void Fields(JsonFields& field);
};

template <class Item>
struct ContentSaving {
  std::vector<Item> datas;
  void Fields(auto& field) { field("datas", datas); }
};
using BGContentPairSaving = ContentSaving<BGContentPair>;
using StoreContentDataSaving = ContentSaving<StoreContentData>;

// The states that can still be made out in a damaged file of either kind, in order.
std::vector<StoreContentState> SalvageStates(std::string_view text);

}  // namespace kelvor::KelvorExtras
