/*
 * Builds the promotion button, the rating prompt and the pop-up that the promotion shares with the
 * update prompt. Each function makes the nodes, adds the component that runs them and stores the
 * widgets in its fields. Configuration supplies the links of the rating prompt, while the pop-up's
 * title and message are left empty for its content.
 */
#include "app/configuration.h"
#include "app/scenes/services/services.h"
#include "app/theme/widgets.h"
#include "platform/ui/effects/animator.h"
#include "shell/engagement/new_rate_us.h"
#include "shell/features/promo_ui_manager.h"
#include "shell/features/saf_pop_up.h"

namespace kelvor::scenes {
namespace {

using namespace theme;

// Crops a picture from outside, whatever its proportions, to a gold-edged tile.
Image& MakeTile(Node& node, float radius) {
  // The app icon fills the tile from the start, so that it is not blank before another picture is
  // set.
  Image& picture = node.Add<Image>(Art("app_icon"));
  picture.fit = ImageFit::Cover;
  picture.cornerRadius = radius;
  // The frame reaches 3 units beyond the picture on each side, so its corners are a little rounder
  // too.
  AddOutline(node, "frame", {}, kGold, radius + 2).node().Stretched(-3);
  return picture;
}

Button& AddStar(Node& panel, int index) {
  constexpr float kSize = 136;
  Node& star = panel.AddChild("star " + std::to_string(index + 1)).Sized(kSize, kSize);
  // Index 2 is the middle, and neighbours stand 136 + 12 = 148 apart: five stars lie at -296,
  // -148, 0, 148 and 296. Another number of stars would need another middle.
  star.At(static_cast<float>(index - 2) * (kSize + 12), -20);
  AddPicture(star, "shape", "icons/star", {kSize, kSize});
  AddLabel(star, "number", std::to_string(index + 1), Sized(kHeading, 40), {kSize, 60}, kDeepNight)
      .node()
      .At(0, -4);
  return MakeButton(star);
}

}  // namespace

SAFPopUp& AddHubPopUp(Node& parent, const char* name, const char* linkLabel) {
  Node& cover = AddScrim(parent).node().SetName(name).SetActive(false);
  auto& popup = cover.Add<SAFPopUp>();
  Node& panel = AddPanel(cover, "panel", {880, 1120});
  Animator& animator = panel.Add<Animator>();
  // Grows the panel from 0.8 of its size to full size in a quarter of a second. OutBack runs past
  // its end before settling, so the scale briefly exceeds 1. The pose holds the panel by
  // reference, and the animator sits on that same panel.
  animator.AddState({.name = "open", .seconds = 0.25f, .pose = [&panel](float t) {
                       panel.SetScale(Lerp(0.8f, 1.f, Eased(Ease::OutBack, t)));
                     }});
  animator.entryState = "open";

  popup.m_Logo = MakeTile(panel.AddChild("pop-up picture").At(0, 290).Sized(380, 380), 48);
  popup.m_Title = AddLabel(panel, "pop-up title", "", Sized(kTitle, 66), {760, 90}, kGold);
  popup.m_Title->node().At(0, 15);
  popup.m_Message = AddLabel(panel, "pop-up message", "", kBody, {740, 250});
  popup.m_Message->node().At(0, -175);
  popup.m_LinkButton = AddButton(panel, "open link", linkLabel, Tone::Gold);
  popup.m_LinkButton->node().Anchored(Anchor::Bottom).At(0, 140);
  popup.m_CancelableButton = AddCloseButton(panel);
  return popup;
}

void AddPromotion(Node& root) {
  Node& area = AddSafeArea(root).SetName("promotion area");
  auto& promotion = area.Add<PromoUIManager>();
  Node& holder = area.AddChild("promotion holder").Anchored(Anchor::TopLeft).At(102, -270).Sized(124, 124);
  // Hides the shadow, tile and tag together, while the manager on the area above stays active.
  holder.SetActive(false);
  AddShadow(holder);
  Node& tile = holder.AddChild("promotion").Stretched();
  MakeTile(tile, 28);
  Node& tag = AddRounded(tile, "tag", {72, 40}, kRed, 20).node().Anchored(Anchor::Bottom).At(0, -4);
  AddLabel(tag, "tag text", "AD", Sized(kHeading, 26), {72, 40});
  promotion.PromoButton = MakeButton(tile);
  promotion.PromoPopupPanel =
      AddHubPopUp(AddLayer(root, "promotion layer", SortingLayer::Popup), "promotion pop-up", "GET IT");
}

void AddRateUs(Node& root) {
  constexpr int kStars = 5;
  Node& layer = AddLayer(root, "rate us", SortingLayer::Notice);
  layer.Add<CanvasGroup>();
  auto& prompt = layer.Add<NewRateUs>();
  prompt.storeLink = Use<Configuration>().storeLink;
  prompt.formLink = Use<Configuration>().feedbackLink;
  prompt.starActiveColor = kGold;
  prompt.starDeactiveColor = kMist.WithAlpha(0.55f);

  AddScrim(layer);
  // At scale 0 the panel exists but cannot be seen, until its scale is raised through rateUsMenu.
  Node& panel = AddPanel(layer, "rate us panel", {900, 760}, "RATE KELVOR").SetScale(0);
  prompt.rateUsMenu = panel;
  prompt.RateMessageText = AddLabel(panel, "rate message", "", kBody, {780, 110});
  prompt.RateMessageText->node().At(0, 150);
  // Filled from left to right, so list index 0 is the star marked 1 and index 4 the one marked 5.
  for (int i = 0; i < kStars; ++i) prompt.StarButtonList.emplace_back(AddStar(panel, i));
  prompt.SubmitButton = AddButton(panel, "submit", "SUBMIT", Tone::Gold);
  prompt.SubmitButton->node().Anchored(Anchor::Bottom).At(0, 140);
  prompt.CloseButton = AddCloseButton(panel);
}

}  // namespace kelvor::scenes
