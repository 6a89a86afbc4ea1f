/*
 * Builds the login window on its layer: a background, rows of drifting cards, the logo, and a card
 * with two buttons bound to NewLoginPanel. That component sits on the layer, not in the window,
 * which starts inactive. It receives the window, a canvas group around the card's area alone, and
 * the reward tag on the login button.
 */
#include "app/scenes/lobby/decor.h"
#include "app/scenes/lobby/lobby.h"
#include "lobby/identity/login_backdrop.h"
#include "lobby/identity/new_login_panel.h"
#include "lobby/rewards/chip_rewards.h"

namespace kelvor::scenes {
namespace {

using namespace theme;
using namespace decor;
using namespace IdentityAndSocial;

// Rows of faint cards, which wrap just beyond the screen's edges.
void AddBackdrop(Node& window) {
  constexpr int kRows = 6;
  constexpr int kColumns = 4;
  constexpr int kBacks = 6;
  constexpr Vec2 kCell{310, 380};
  // Half the height of all rows: 6 * 380 / 2 = 1140. The rows start at -1140, -760 and so on up to
  // 760, one step short of the top limit, so a row that wraps from top to bottom keeps the spacing
  // even.
  constexpr float kLimit = kRows * kCell.y / 2;

  Node& backdrop = window.AddChild("backdrop").Stretched();
  backdrop.Add<CanvasGroup>().alpha = 0.1f;
  backdrop.Add<FBLogInBackground>();
  for (int row = 0; row < kRows; ++row) {
    Node& cells = backdrop.AddChild("row").At(row % 2 ? 70 : -70, static_cast<float>(row) * kCell.y - kLimit);
    auto& rise = cells.Add<FBLogInIcon>();
    rise.m_MoveSpeed = 30;
    rise.m_TopPosLimit = kLimit;
    rise.m_DownPosLimit = -kLimit;
    for (int column = 0; column < kColumns; ++column) {
      // The index runs on across rows: row 0 shows backs 0 to 3, row 1 shows 4, 5, 0 and 1.
      AddPicture(cells, "backdrop card", "cards/back_" + std::to_string((row * kColumns + column) % kBacks),
                 {165, 220})
          .node()
          .At((static_cast<float>(column) - (kColumns - 1) / 2.f) * kCell.x, 0)
          .SetRotation((row + column) % 2 ? 12 : -12);
    }
  }
}

Node& AddRewardCaption(Node& button) {
  Node& tag = AddRounded(button, "login reward", {190, 68}, kRed, 34)
                  .node()
                  .Anchored(Anchor::TopRight)
                  .At(-60, 0)
                  .SetRotation(3);
  AddPicture(tag, "chip", "ui/chip", {84, 84}).node().Anchored(Anchor::Left).At(18, 0);
  // Taken from the reward's own constant, so the tag follows a change to it.
  const std::string gift = "+" + std::to_string(KelvorExtras::Reward500CoinsForFirstLogin::kAmount);
  AddLabel(tag, "gift", gift, Sized(kHeading, 38), {}).node().Stretched(64, 0, 16, 0);
  Sway(tag, 1.8f, [](Node& node, float swing) { node.SetScale(1 + 0.04f * swing); });
  return tag;
}

}  // namespace

void AddLoginPanel(Node& root) {
  Node& layer = AddLayer(root, "login layer", SortingLayer::Popup, kLoginOrder);
  auto& login = layer.Add<NewLoginPanel>();
  const auto [window, area] = AddWindow(layer, "login panel");
  login.panel = window;
  AddBackground(window);
  AddBackdrop(window);
  // The logo lies in the lobby's place and fades with the backdrop, over the lobby's own: as the panel
  // closes, it never leaves the screen.
  InLobbyLogoPlace(AddLivingLogo(AddSafeArea(window)));
  // AddWindow made the area first, so the background, cards and logo added since would cover it.
  area.BringToFront();
  login.content = area.Add<CanvasGroup>();

  Node& card = AddPanel(area, "login card", {900, 720}, "WELCOME").Anchored(Anchor::Bottom).At(0, 490);
  AddLabel(card, "login text", "Log in to play online, spin the reward wheel and open the store.", kBody,
           {720, 120}, kMist)
      .node()
      .At(0, 140);

  Button& logIn = AddButton(card, "login", "LOG IN", Tone::Gold, {700, 150});
  logIn.node().At(0, -55);
  AddShine(logIn);
  BindClick(logIn, login, &NewLoginPanel::OnClickLogin);
  login.rewardCaption = AddRewardCaption(logIn.node());

  Button& guest = AddButton(card, "guest", "PLAY AS GUEST", Tone::Blue, {700, 136});
  guest.node().At(0, -228);
  BindClick(guest, login, &NewLoginPanel::OnClickGuest);
}

}  // namespace kelvor::scenes
