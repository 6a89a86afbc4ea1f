// StoreShelf: one list of the theme store with its tiles, its file and its selection. The backgrounds and the
// card backs are each such a view on the store's fields.
#pragma once

#include "lobby/store/store_content.h"

namespace kelvor::KelvorExtras {

// `Item` is BGContentPair or StoreContentData.
template <class Item>
struct StoreShelf {
  // Tile i shows item i. There is at least one item.
  const std::vector<Ref<StoreContent>>& tiles;
  std::vector<Item>& items;
  const std::string& fileKey;
  const char* preferenceKey;
  const char* logPrefix;
  void (*reportUnlocked)(int index);

  // As it is in the preferences, even if it lies outside the list.
  int StoredIndex() const;
  // Such an index reads as item 0.
  Sprite SelectedSkin() const;
  // Selects the first item with this picture, if there is one.
  void SetSelectedSkin(const Sprite& picture) const;

  void SyncTiles() const;
  // A missing or damaged file is replaced by what is known.
  void Load() const;
  void Save() const;
  // `owner` waits for the advertisement that a locked tile takes.
  void Click(const StoreContent& tile, Owner owner) const;

 private:
  int SelectedIndex() const;
  void Select(int index) const;
  void TakeStates(const std::vector<StoreContentState>& states) const;
};

}  // namespace kelvor::KelvorExtras
