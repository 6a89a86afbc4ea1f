/*
 * Ties the store window to its two shelves. Each call builds a fresh StoreShelf that refers to
 * this component's lists and keys, so the shelf itself holds nothing between calls. Filling the
 * window means loading states into the items, copying the items to the tiles and then settling the
 * selected skins.
 */
#include "lobby/store/kelvor_gold_store.h"

#include "lobby/analytics/km3_analytics.h"
#include "platform/ui/back_key_route.h"

namespace kelvor::KelvorExtras {
namespace {

constexpr float kRefreshDelay = 0.01f;
constexpr float kOpenTabAlpha = 0.55f;

}  // namespace

StoreShelf<BGContentPair> KelvorGoldStore::Backgrounds() {
  return {AllBackgroundContents,
          AllBackgroundsStates,
          BGContentKey,
          "BGSkin",
          "BG: ",
          KM3Analytics::StoreBackgroundContentSelected};
}

StoreShelf<StoreContentData> KelvorGoldStore::Cards() {
  return {AllCardContents, AllCardsStates, CARDContentKey,
          "CardSkin",      "CARD: ",       KM3Analytics::StoreCardContentSelected};
}

void KelvorGoldStore::OnStart() {
  for (const auto& tile : AllBackgroundContents) {
    tile->OnContentClick.Add(this, [this](StoreContent& clicked) { BGContentClickSintner(clicked); });
  }
  for (const auto& tile : AllCardContents) {
    tile->OnContentClick.Add(this, [this](StoreContent& clicked) { CARDContentClickSintner(clicked); });
  }
  Use<BackKeyRoute>().Add(*this, {[this] { return IsOpen(); }, [this] { CloseStoreLayer(); }});
  PanelRoot->SetActive(true);
  // A tile's own start locks it and resets its caption, so filling it any earlier would be undone.
  Delay(kRefreshDelay, [this] { LateInit(); });
  Delay(kRefreshDelay, [this] { LateDeactivate(); });
}

void KelvorGoldStore::Init() {
  fade_.Open(this, *PanelRoot);
  Delay(kRefreshDelay, [this] { LateInit(); });
}

// Loading comes before syncing, because the tiles show whatever the items hold at that moment.
// Each filling ends on the theme tab.
void KelvorGoldStore::LateInit() {
  LoadBGContents();
  LoadCARDContents();
  SyncBGContentUI();
  SyncCARDContentUI();
  // Stores an index that lies within its list.
  SetSelectedBGSkin(SelectedBGSkin());
  SetSelectedCardSkin(SelectedCardSkin());
  SetCurrentState(StoreState::THEME_PANEL);
}

// NONE shows both pages and tints both tabs, since each page is hidden only by the other's state.
// A number outside the enum is stored but changes nothing on screen.
void KelvorGoldStore::SetCurrentState(StoreState state) {
  m_CurrentState = state;
  if (state < StoreState::NONE || state > StoreState::THEME_PANEL) return;
  const Color open = (m_DonotOverideBtnColors ? kWhite : kBlack).WithAlpha(kOpenTabAlpha);
  const bool cards = state != StoreState::THEME_PANEL;
  const bool themes = state != StoreState::CARD_PANEL;
  CardPanel->SetActive(cards);
  ThemePanel->SetActive(themes);
  CardPanelBTNBG->color = cards ? open : kClear;
  ThemePanelBTNBG->color = themes ? open : kClear;
}

// Without a store the image keeps the picture it has.
void StoreBGUISync::OnStart() {
  if (const auto store = KelvorGoldStore::instance())
    node().Require<Image>().sprite = store->SelectedBGSkin();
}

}  // namespace kelvor::KelvorExtras
