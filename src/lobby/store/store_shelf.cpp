/*
 * Keeps four things in step for one list: the items' states, the tiles, the saved file and the
 * index in the preferences. Loading brings saved states into the items, and selecting changes them
 * and writes them everywhere else. A click ends in a toast, a selection, or an advertisement that
 * leads to one.
 */
#include "lobby/store/store_shelf.h"

#include <algorithm>

#include "lobby/effects/km3mp_console.h"
#include "lobby/rewards/kelvor_ad_manager.h"
#include "platform/storage/preferences.h"
#include "shell/settings/player_settings.h"
#include "shell/ui/toast_notification.h"

namespace kelvor::KelvorExtras {
namespace {

using MORLAK_KIT::PlayerSettings;
using enum StoreContentState;

// These overloads let the templates below treat both item types alike.
StoreContentData& DataOf(StoreContentData& card) { return card; }
StoreContentData& DataOf(BGContentPair& background) { return background.storeContentData; }
const Sprite& IconOf(const StoreContentData& card) { return card.ContentVisual; }
const Sprite& IconOf(const BGContentPair& background) { return background.bgContentIcon; }

}  // namespace

template <class Item>
int StoreShelf<Item>::StoredIndex() const {
  return Use<Preferences>().GetInt(preferenceKey);
}

// With five items, a stored 7 or -1 reads as 0.
template <class Item>
int StoreShelf<Item>::SelectedIndex() const {
  const int index = StoredIndex();
  return index >= 0 && index < std::ssize(items) ? index : 0;
}

template <class Item>
Sprite StoreShelf<Item>::SelectedSkin() const {
  return DataOf(items.at(SelectedIndex())).ContentVisual;
}

// An unknown picture keeps the current selection, and a stored index outside the list is thereby
// replaced by 0. Where two items share a picture, the first one's index is stored.
template <class Item>
void StoreShelf<Item>::SetSelectedSkin(const Sprite& picture) const {
  const auto found = std::ranges::find(items, picture, [](Item& item) { return DataOf(item).ContentVisual; });
  Use<Preferences>().SetInt(preferenceKey,
                            found == items.end() ? SelectedIndex() : static_cast<int>(found - items.begin()));
}

// With six tiles and four items, tiles 4 and 5 turn into "Coming soon" and keep their picture.
// Items beyond the last tile are not shown.
template <class Item>
void StoreShelf<Item>::SyncTiles() const {
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const bool stocked = i < items.size();
    if (stocked) tiles[i]->ContentVisual->sprite = IconOf(items[i]);
    tiles[i]->SetContentState(stocked ? DataOf(items[i]).ContentState : COMMING_SOON);
    tiles[i]->SetCaption(stocked ? DataOf(items[i]).Caption : "Coming soon");
  }
}

template <class Item>
void StoreShelf<Item>::Load() const {
  std::string damaged;
  if (auto saved = PlayerSettings::LoadOrSetAside<ContentSaving<Item>>(fileKey, &damaged)) {
    std::vector<StoreContentState> states;
    for (Item& item : saved->datas) states.push_back(DataOf(item).ContentState);
    return TakeStates(states);
  }
  // The preferences still know which skin was in use, even where the file no longer does.
  const int inUse = SelectedIndex();
  // Runs after inUse is read, because a salvaged SELECTED overwrites the index in the preferences.
  // Select then leaves one selected item and writes the file anew.
  TakeStates(SalvageStates(damaged));
  Select(inUse);
}

// States are matched to items by position. With three states and five items, items 3 and 4 keep
// the state they had; surplus states are ignored, and a nameless one leaves its item alone.
template <class Item>
void StoreShelf<Item>::TakeStates(const std::vector<StoreContentState>& states) const {
  for (std::size_t i = 0; i < std::min(states.size(), items.size()); ++i) {
    if (NameOf(states[i]).empty()) continue;
    DataOf(items[i]).ContentState = states[i];
    Utils::KM3MPConsole::Out(fmt::format("{}{}{}", logPrefix, i, NameOf(states[i])));
    if (states[i] == SELECTED) SetSelectedSkin(DataOf(items[i]).ContentVisual);
  }
}

template <class Item>
void StoreShelf<Item>::Save() const {
  PlayerSettings::Save(fileKey, ContentSaving<Item>{items});
}

// The old selection is dropped first, so choosing the item already in use still leaves it
// selected. Locked items stay locked. The index must lie within the items.
template <class Item>
void StoreShelf<Item>::Select(int index) const {
  for (Item& item : items) {
    if (DataOf(item).ContentState == SELECTED) DataOf(item).ContentState = NOT_SELECTED;
  }
  StoreContentData& chosen = DataOf(items.at(index));
  chosen.ContentState = SELECTED;
  Save();
  SyncTiles();
  SetSelectedSkin(chosen.ContentVisual);
}

template <class Item>
void StoreShelf<Item>::Click(const StoreContent& tile, Owner owner) const {
  if (tile.ContentState() == COMMING_SOON) return ShowToast("Content Cooming soon!");
  // The tile is found by its address, and its position is the item's index. Tiles beyond the items
  // have been COMMING_SOON since SyncTiles, so they never get this far.
  const auto found = std::ranges::find(tiles, &tile, &Ref<StoreContent>::Get);
  if (found == tiles.end()) return ShowToast("Content Unknown!");
  const int index = static_cast<int>(found - tiles.begin());
  if (tile.ContentState() == SELECTED) return ShowToast("Already Selected!");
  if (tile.ContentState() == NOT_SELECTED) return Select(index);

  // Copies the shelf, because the one being clicked is a temporary that is gone when the
  // advertisement ends. The copy still refers to the store's own lists, so those must outlive the
  // wait; the owner goes along with the callback.
  const auto watched = [*this, index](auto status) {
    if (!WrapperAPI::EarnedOrSayWhyNot(status)) return;
    Select(index);
    ShowToast("Content Unlocked!");
    reportUnlocked(index);
  };
  WrapperAPI::KelvorAdManager::ShowRewardAd({std::move(owner), watched});
}

// The member templates are defined in this file, so a further item type needs its own line here to
// link.
template struct StoreShelf<BGContentPair>;
template struct StoreShelf<StoreContentData>;

}  // namespace kelvor::KelvorExtras
