/*
 * Builds the layers beside the game: a lobby with play and store buttons, a matchmaking view with
 * a reel of opponents, and a store layer with a way back. Each layer is its own safe area under
 * the root, and its node is kept in the interface manager, along with the texts and pictures to be
 * updated. Button clicks go to methods of that same manager. Nothing here chooses which layer
 * shows.
 */
#include "app/configuration.h"
#include "app/scenes/lobby/decor.h"
#include "app/scenes/match3/match3.h"
#include "app/theme/widgets.h"
#include "lobby/store/kelvor_gold_store.h"
#include "match3/ui/kelvor_gold_match_macking_lobby.h"

namespace kelvor::scenes {
namespace {

using namespace KelvorMatch3;
using namespace theme;

// Also the side of the reel's window and the distance between its faces, so the three have to
// change together.
constexpr float kPortrait = 280;
constexpr Vec2 kPortraitPlace{290, 160};

Text& AddBalance(Node& layer) {
  Node& pill = AddPill(layer, "balance", {300, 84}).node().Anchored(Anchor::Top).At(0, -95);
  AddPicture(pill, "chip", "ui/chip", {96, 96}).node().Anchored(Anchor::Left).At(25, 0);
  Text& count = AddLabel(pill, "chip count", "", kHeading, {200, 70}, kGold);
  count.node().At(30, 0);
  return count;
}

// Returns the button's node, so that a caller can bind and place a button in one statement.
Node& Bound(Button& button, KM3UIManager& ui, void (KM3UIManager::*handler)()) {
  decor::BindClick(button, ui, handler);
  return button.node();
}

// The scene passes through this layer before its first frame.
void AddLobbyLayer(Node& root, KM3UIManager& ui) {
  Node& layer = *(ui.lobbyLayer = AddSafeArea(root).SetName("lobby layer"));
  ui.lobbyChipCounts = AddBalance(layer);
  ui.lobbyProfilePic = AddAvatar(layer, "player", kPortrait);
  // The avatar is moved by the picture's parent, so that whatever surrounds the picture goes with
  // it.
  ui.lobbyProfilePic->node().Parent()->At(0, 300);
  Bound(AddButton(layer, "start", "PLAY", Tone::Gold), ui, &KM3UIManager::OnPlayButtonClick);
  Bound(AddButton(layer, "themes", "STORE", Tone::Blue), ui, &KM3UIManager::OnStoreButtonClick).At(0, -180);
  // Only a picture, despite the field's name: no click is bound to it here.
  ui.m_LobbySpinButton = AddPicture(layer, "wheel picture", "wheel/icon", {160, 160}).node().At(0, -380);
  TextStyle style = kCaption;
  style.markup = true;
  ui.m_UpdateText = AddLabel(layer, "version", "", style, {300, 50}, kMist);
  ui.m_UpdateText->node().Anchored(Anchor::Bottom).At(0, 50);
}

Node& AddStack(Node& layer, float x, float y) {
  Node& stack = AddPicture(layer, "stake", "ui/chip_stack", {180, 180}).node().At(x, y);
  stack.Add<CanvasGroup>();
  return stack;
}

void AddMatchmakingLayer(Node& root, KM3UIManager& ui) {
  Node& layer = *(ui.matchmackingLayer = AddSafeArea(root).SetName("matchmaking layer"));
  ui.matchmackingChipCounts = AddBalance(layer);
  AddPicture(layer, "versus", "ui/versus", {240, 240}).node().At(0, kPortraitPlace.y);

  // On an object that is always active, so that it is there whichever layer shows.
  auto& view = ui.node().Add<KelvorGoldMatchMackingLobby>();
  view.clientProfilePic = AddAvatar(layer, "player", kPortrait);
  view.clientProfilePic->node().Parent()->At(-kPortraitPlace.x, kPortraitPlace.y);

  Node& window =
      layer.AddChild("reel window").SetAnchoredPosition(kPortraitPlace).Sized(kPortrait, kPortrait);
  // Crops the reel to the window, so a face outside it stays hidden.
  window.Add<ClipRect>();
  view.slotContainer = window.AddChild("reel");
  // The first face fills the window and the second waits 280 units higher, just out of sight.
  // Moving the reel down by 280 brings the second exactly to where the first was.
  for (const float y : {0.f, kPortrait}) {
    Image& face =
        AddPicture(*view.slotContainer, "face", "avatars/computer", Vec2{kPortrait, kPortrait} * 0.93f);
    face.cornerRadius = Image::kRound;
    face.node().At(0, y);
  }
  // Added after the reel and outside it, so it lies over the faces and stays still while they
  // move.
  AddPicture(window, "rim", "ui/ring", {}).node().Stretched();

  // The first two stacks stand below the player and the reel; the third lies lower, in the middle
  // between them.
  view.chips_00 = AddStack(layer, -kPortraitPlace.x, -120);
  view.chips_01 = AddStack(layer, kPortraitPlace.x, -120);
  view.chips_02 = AddStack(layer, 0, -260);
}

}  // namespace

void AddMatch3SideLayers(Node& root, KM3UIManager& ui) {
  AddLobbyLayer(root, ui);
  AddMatchmakingLayer(root, ui);
  ui.storeLayer = AddSafeArea(root).SetName("store layer");
  Bound(AddButton(*ui.storeLayer, "leave store", "BACK", Tone::Grey), ui,
        &KM3UIManager::OnStoreBackButtonClick);
  // The store is found through its instance and not built here; the layer above holds only the
  // button for leaving.
  ui.kelvorGoldStore = KelvorExtras::KelvorGoldStore::instance();
  ui.m_PolicyURL = Use<Configuration>().privacyUrl;
  ui.m_AboutURL = Use<Configuration>().aboutUrl;
}

}  // namespace kelvor::scenes
