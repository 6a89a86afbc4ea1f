/*
 * Builds the theme store: a window with two tabs, one page of background tiles and one of card
 * back tiles. AddStore creates the KelvorGoldStore component before the tabs and the close button,
 * because their clicks bind to it. AddPages then walks each skin list once and fills a list of
 * states and a list of tiles in step, so that equal indices mean the same skin. Each tile gets its
 * locked, selected and coming soon looks together, and the component receives them as separate
 * nodes.
 */
#include "app/scenes/lobby/decor.h"
#include "app/scenes/lobby/lobby.h"
#include "lobby/store/kelvor_gold_store.h"
#include "platform/ui/effects/gradient.h"

namespace kelvor::scenes {
namespace {

using namespace theme;
using namespace decor;
using namespace KelvorExtras;

struct Skin {
  const char* art;
  const char* caption;
};
// A skin's place in its list becomes the index of its state, its tile and the tile's name, so
// reordering changes what an index means. Six entries fill two rows of three; a seventh would
// start a third row below them.
constexpr Skin kBackgrounds[] = {{"backgrounds/night", "Night"},   {"backgrounds/skin_1", "Forest"},
                                 {"backgrounds/skin_2", "Velvet"}, {"backgrounds/skin_3", "Ocean"},
                                 {"backgrounds/skin_4", "Dusk"},   {"backgrounds/skin_5", "Onyx"}};
constexpr Skin kCardBacks[] = {{"cards/back_0", "Royal"},  {"cards/back_1", "Wave"},
                               {"cards/back_2", "Clover"}, {"cards/back_3", "Moon"},
                               {"cards/back_4", "Spade"},  {"cards/back_5", "Sun"}};

// The column formula in AddTile subtracts 1 to centre the middle column, which works for three
// columns only.
constexpr int kColumns = 3;
constexpr Vec2 kTileSize{272, 420};
// Leaves gaps of 20 across and 24 down between tiles.
constexpr Vec2 kTileStep{292, 444};
constexpr Vec2 kPictureSize{234, 312};
// Shared by the picture, the locked look and the coming soon cover, so that they coincide. It
// leaves 19 units above the picture and 89 below it for the caption.
constexpr float kPictureY = 35;

// The first skin of each list is the one a new player has.
StoreContentData ItemOf(const Skin& skin, bool first) {
  return {Art(skin.art), first ? StoreContentState::SELECTED : StoreContentState::LOCKED, skin.caption};
}

Node& AddLockedLook(Node& tile) {
  Node& locked = tile.AddChild("locked").SetSizeDelta(kPictureSize).At(0, kPictureY);
  AddPicture(locked, "padlock", "ui/lock_badge", {64, 64}).node().Anchored(Anchor::TopRight).At(-22, -22);
  Node& offer = AddRounded(locked, "offer", {198, 58}, kDeepNight.WithAlpha(0.9f), 29)
                    .node()
                    .Anchored(Anchor::Bottom)
                    .At(0, 46);
  AddPicture(offer, "icon", "icons/video", {40, 40}, kGold).node().At(-58, 0);
  AddLabel(offer, "offer text", "Unlock", kCaption, {116, 44}).node().At(26, 0);
  return locked;
}

// The tick hangs on the outline, so the one returned node carries both.
Node& AddSelectedLook(Node& tile) {
  Node& border = AddOutline(tile, "selected", kTileSize, kGold, 32).node();
  Node& tick =
      AddPicture(border, "tick", "ui/circle", {68, 68}, kGold).node().Anchored(Anchor::TopRight).At(-40, -40);
  AddPicture(tick, "icon", "icons/check", {44, 44}, kBronze);
  return border;
}

Node& AddComingSoonLook(Node& tile) {
  Node& cover = AddRounded(tile, "coming soon", kPictureSize, kDeepNight, 20).node().At(0, kPictureY);
  AddPicture(cover, "icon", "icons/clock", {110, 110}, kMist);
  return cover;
}

// Tiles are named "background 0", "card back 3" and so on.
StoreContent& AddTile(Node& page, const std::string& kind, int index) {
  Node& node = AddRounded(page, kind + " " + std::to_string(index), kTileSize, kRow, 32).node();
  // Centres two rows on the page. Index 0 gives column -1 and row factor 0.5, so (-292, 222);
  // index 4 gives column 0 and factor -0.5, so (0, -222).
  node.SetAnchoredPosition(kTileStep * Vec2(static_cast<float>(index % kColumns - 1),
                                            0.5f - static_cast<float>(index / kColumns)));
  auto& tile = node.Add<StoreContent>();
  tile.ContentVisual = node.AddChild("skin").SetSizeDelta(kPictureSize).At(0, kPictureY).Add<Image>();
  tile.ContentVisual->fit = ImageFit::Cover;
  tile.ContentVisual->cornerRadius = 20;
  AddOutline(tile.ContentVisual->node(), "edge", kPictureSize + Vec2{2, 2}, kMist, 22);
  tile.m_CaptionText = AddLabel(node, "caption", "", Sized(kLabel, 40), {kPictureSize.x, 56});
  tile.m_CaptionText->node().Anchored(Anchor::Bottom).At(0, 46);
  // All three looks are built whatever the skin's state, which AddPages hands to the store
  // separately.
  tile.m_RewardBG = AddLockedLook(node);
  tile.m_SelectedBorder = AddSelectedLook(node);
  tile.m_CommingSoonBG = AddComingSoonLook(node);
  BindClick(MakeButton(node), tile, &StoreContent::OnClick);
  return tile;
}

// Both pages take the same place on the panel, and neither is hidden here.
void AddPages(Node& panel, KelvorGoldStore& store) {
  constexpr float kPageY = -85;
  store.ThemePanel = panel.AddChild("background page").At(0, kPageY);
  for (int index = 0; const Skin& skin : kBackgrounds) {
    store.AllBackgroundsStates.push_back({Art(skin.art), ItemOf(skin, index == 0)});
    // The index moves on only here, after the state above has compared it with 0. With the two
    // lines swapped, no skin would start as SELECTED.
    store.AllBackgroundContents.emplace_back(AddTile(*store.ThemePanel, "background", index++));
  }
  store.CardPanel = panel.AddChild("card back page").At(0, kPageY);
  for (int index = 0; const Skin& skin : kCardBacks) {
    store.AllCardsStates.push_back(ItemOf(skin, index == 0));
    store.AllCardContents.emplace_back(AddTile(*store.CardPanel, "card back", index++));
  }
}

// Returns the image that lights up while the tab is open.
Image& AddTab(Node& bar, std::string name, std::string label, float x, KelvorGoldStore& store,
              void (KelvorGoldStore::*open)()) {
  constexpr Vec2 kSize{416, 92};
  Node& tab = bar.AddChild(std::move(name)).SetSizeDelta(kSize).At(x, 0);
  // Starts clear, so no tab looks open until the store colours its light.
  Image& light = AddRounded(tab, "light", kSize, kClear, kSize.y / 2);
  light.node().Add<Gradient>(Color::Hex(0x7db4ff), kSky);
  AddLabel(tab, "label", std::move(label), Sized(kHeading, 42), kSize - Vec2{40, 0});
  BindClick(MakeButton(tab), store, open);
  return light;
}

}  // namespace

void AddStore(Node& root) {
  Node& layer = AddLayer(root, "store layer", SortingLayer::Popup, kWindowOrder);
  const auto [window, area] = AddWindow(layer, "theme store");
  // The store opens it for a moment at the start, which nobody should see.
  window.SetActive(true).Require<CanvasGroup>().alpha = 0;
  Node& panel = AddPanel(area, "store panel", {960, 1340}, "STORE").At(0, -50);

  // Sits on the layer and not on the window it gets as PanelRoot, so switching the window off
  // leaves the store's own node active.
  auto& store = layer.Add<KelvorGoldStore>();
  store.PanelRoot = window;
  store.m_DonotOverideBtnColors = true;
  // Two tabs of 416 centred at -210 and 210 leave 4 units between them and 10 at either end of the
  // strip.
  Node& tabs = AddRounded(panel, "tabs", {856, 112}, kBlack.WithAlpha(0.3f), 56).node().At(0, 440);
  store.ThemePanelBTNBG =
      AddTab(tabs, "backgrounds", "Backgrounds", -210, store, &KelvorGoldStore::ThemePanelBtnClick);
  store.CardPanelBTNBG =
      AddTab(tabs, "card backs", "Card backs", 210, store, &KelvorGoldStore::CardPanelBtnClick);
  AddPages(panel, store);
  AddLabel(panel, "store note", "Watch an ad to unlock a look for your table.", Sized(kBody, 36), {840, 56},
           kMist)
      .node()
      .Anchored(Anchor::Bottom)
      .At(0, 82);
  BindClick(AddCloseButton(panel), store, &KelvorGoldStore::CloseStoreLayer);
}

}  // namespace kelvor::scenes
