// KelvorGoldStore: the theme store, where advertisements unlock backgrounds and card backs.
#pragma once

#include "lobby/effects/window_fade.h"
#include "lobby/rewards/kelvor_ad_manager.h"
#include "lobby/store/store_shelf.h"
#include "platform/engine/core/single_instance.h"

namespace kelvor::KelvorExtras {

// The open tab.
enum class StoreState { NONE, CARD_PANEL, THEME_PANEL };

class KelvorGoldStore : public Component, public SingleInstance<KelvorGoldStore> {
 public:
  // Carries a canvas group.
  Ref<Node> PanelRoot;
  // The pages begin active, so that their tiles have started before they are first filled.
  Ref<Node> CardPanel;
  Ref<Node> ThemePanel;
  Ref<Image> CardPanelBTNBG;
  Ref<Image> ThemePanelBTNBG;
  std::vector<Ref<StoreContent>> AllBackgroundContents;
  std::vector<Ref<StoreContent>> AllCardContents;
  std::vector<BGContentPair> AllBackgroundsStates;
  std::vector<StoreContentData> AllCardsStates;
  // The open tab's image keeps its own colours, rather than being darkened.
  bool m_DonotOverideBtnColors = false;
  std::string BGContentKey = "StoreBGContentsKEY";
  std::string CARDContentKey = "StoreCARDContentsKEY";

  // The skins in use. These work whether or not the window has ever been open.
  Sprite SelectedBGSkin() { return Backgrounds().SelectedSkin(); }
  void SetSelectedBGSkin(const Sprite& picture) { Backgrounds().SetSelectedSkin(picture); }
  Sprite SelectedCardSkin() { return Cards().SelectedSkin(); }
  void SetSelectedCardSkin(const Sprite& picture) { Cards().SetSelectedSkin(picture); }
  // 0 is the default back.
  int SelectedCardSkinValue() { return Cards().StoredIndex(); }

  // Opens the window.
  void Init();
  void CloseStoreLayer() { fade_.Close(this, *PanelRoot); }
  void Shut() { fade_.Shut(this, *PanelRoot); }
  bool IsOpen() const { return fade_.IsOpen(); }
  StoreState CurrentState() const { return m_CurrentState; }
  void SetCurrentState(StoreState state);
  void CardPanelBtnClick() { SetCurrentState(StoreState::CARD_PANEL); }
  void ThemePanelBtnClick() { SetCurrentState(StoreState::THEME_PANEL); }
  // Between the items' states and their files, and from the items to the tiles.
  void LoadBGContents() { Backgrounds().Load(); }
  void LoadCARDContents() { Cards().Load(); }
  void SaveBGContents() { Backgrounds().Save(); }
  void SaveCARDContents() { Cards().Save(); }
  void SyncBGContentUI() { Backgrounds().SyncTiles(); }
  void SyncCARDContentUI() { Cards().SyncTiles(); }

  void BGContentClickSintner(const StoreContent& tile) { Backgrounds().Click(tile, this); }
  void CARDContentClickSintner(const StoreContent& tile) { Cards().Click(tile, this); }
  void ShowRewardAd(const WrapperAPI::RewardAdCallback& callback) {
    WrapperAPI::KelvorAdManager::ShowRewardAd(callback);
  }

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override;

  StoreShelf<BGContentPair> Backgrounds();
  StoreShelf<StoreContentData> Cards();
  void LateInit();
  void LateDeactivate() { PanelRoot->SetActive(false); }

  StoreState m_CurrentState = StoreState::NONE;
  WindowFade fade_;
};

// Puts the selected background on the image of its object, once, when it starts.
class StoreBGUISync : public Component {
  void OnStart() override;
};

}  // namespace kelvor::KelvorExtras
