/*
 * Builds the layer on which the house adverts show, and hands its widgets to one HouseAdScreen.
 * The banner strip and the full-screen cover both fill a Placement with a root, picture, headline
 * and line, and both start hidden with no words or picture of their own. AddHouseAds also gives
 * the screen its list of campaigns to show in them.
 */
#include "app/scenes/services/services.h"
#include "app/theme/widgets.h"
#include "platform/service_screens/house_ad_screen.h"
#include "platform/ui/effects/gradient.h"

namespace kelvor::scenes {
namespace {

using namespace theme;

// The corner radius is half the height, which rounds the ends fully: a tag 52 high gets a radius
// of 26 and text of size 26. The node is returned so that the caller can place it.
Node& AddTag(Node& parent, std::string words, Vec2 size) {
  Node& tag = AddRounded(parent, "ad tag", size, kWhite.WithAlpha(0.14f), size.y / 2).node();
  AddLabel(tag, "ad tag text", std::move(words), Sized(kCaption, size.y * 0.5f), size, kMist);
  return tag;
}

HouseAdScreen::Placement AddBanner(Node& layer) {
  Node& strip = layer.AddChild("banner").SetActive(false);
  strip.Add<Image>();
  strip.Add<Gradient>(kNight, kDeepNight, 0);
  strip.Add<PointerTarget>();
  for (const float edge : {0.f, 1.f}) {
    // Edge 0 is the bottom and edge 1 the top. The anchors span the full width, and the pivot on
    // the same edge keeps the rule's 3 units inside the strip.
    Node& rule = strip.AddChild("rule").SetAnchors({0, edge}, {1, edge}).SetPivot({0.5f, edge}).Sized(0, 3);
    rule.Add<Image>(nullptr, kGold.WithAlpha(0.45f));
  }

  HouseAdScreen::Placement banner{strip};
  banner.picture =
      strip.AddChild("banner picture").Anchored(Anchor::Left).At(86, 0).Sized(104, 104).Add<Image>();
  banner.picture->cornerRadius = 20;
  banner.headline =
      AddLabel(strip, "banner headline", "", Aligned(Sized(kHeading, 40), Anchor::Left), {}, kGold);
  // The insets clear the neighbours: the picture covers 86 ± 52, thus 34 to 138 from the left, and
  // the tag reaches 76 + 42 = 118 from the right.
  banner.headline->node().Stretched(164, 14, 150, 62);
  banner.line = AddLabel(strip, "banner line", "", Aligned(kCaption, Anchor::Left), {});
  banner.line->node().Stretched(164, 68, 150, 18);
  AddTag(strip, "AD", {84, 52}).Anchored(Anchor::Right).At(-76, 0);
  return banner;
}

void AddCountdown(Node& cover, HouseAdScreen& screen) {
  Node& countdown = cover.AddChild("ad countdown").At(0, -640).Sized(760, 150);
  screen.countdown = countdown;
  screen.countdownText = AddLabel(countdown, "ad countdown text", "", kLabel, {760, 64}, kMint);
  screen.countdownText->node().At(0, 30);
  Node& track = AddRounded(countdown, "track", {680, 32}, kBlack.WithAlpha(0.4f), 16).node().At(0, -40);
  // The insets leave a fill of 680 - 28 = 652 by 32 - 20 = 12 within the track.
  screen.countdownBar = track.AddChild("fill").Stretched(14, 10, 14, 10).Add<Image>(nullptr, kMint);
}

void AddFullScreen(Node& layer, HouseAdScreen& screen) {
  Node& cover = AddBackground(layer).node().SetName("advertisement").SetActive(false);
  cover.Add<PointerTarget>();
  AddTag(cover, "AD · from Kelvor itself", {400, 64}).Anchored(Anchor::TopLeft).At(250, -110);
  screen.closeButton = AddIconButton(cover, "close ad", "close", 116);
  screen.closeButton->node().Anchored(Anchor::TopRight).At(-106, -110);

  // A reference, so what is set below lands in the screen itself.
  HouseAdScreen::Placement& placement = screen.fullScreen;
  placement.root = cover;
  Node& poster = cover.AddChild("poster").At(0, 220).Sized(860, 860);
  AddShadow(poster, 0.7f);
  placement.picture = poster.AddChild("ad picture").Stretched(3).Add<Image>();
  // Slightly less round than the frame's 46, as the picture lies 3 units inside it.
  placement.picture->cornerRadius = 44;
  AddOutline(poster, "frame", {}, kGold, 46).node().Stretched();
  placement.headline = AddLabel(cover, "ad headline", "", Sized(kTitle, 84), {960, 110}, kGold);
  placement.headline->node().At(0, -330);
  placement.line = AddLabel(cover, "ad line", "", Sized(kBody, 48), {900, 80});
  placement.line->node().At(0, -435);
  AddCountdown(cover, screen);
}

}  // namespace

void AddHouseAds(Node& root) {
  Node& layer = AddLayer(root, "advertisement layer", SortingLayer::Advertisement);
  // Sits on the layer, above both placements, so that hiding either of them leaves the component
  // active.
  auto& screen = layer.Add<HouseAdScreen>();
  screen.campaigns = {
      {Art("ads/house_0"), "Spin the wheel", "Two free spins every day"},
      {Art("ads/house_1"), "Dress your table", "New card backs and tables in the store"},
      {Art("ads/house_2"), "Take on the world", "Sign in and face a real opponent"},
  };
  screen.banner = AddBanner(layer);
  AddFullScreen(layer, screen);
}

}  // namespace kelvor::scenes
