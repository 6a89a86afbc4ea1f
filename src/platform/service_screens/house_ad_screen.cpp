/*
 * Shows campaigns in two places, a banner strip and a full screen, each with its own turn counter.
 * Full-screen requests queue in showings_, whose front is the one on screen until Close removes
 * it, reports the result and opens the next. OnUpdate redraws the countdown from real time while
 * the queue holds anything.
 */
#include "platform/service_screens/house_ad_screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/host/screen.h"
#include "platform/engine/time/clock.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvor {

void HouseAdScreen::OnWake() {
  BecomeInstance();
  closeButton->OnClick.Add(this, [this] { Close(); });
}

// Turns wrap round the list, which must not be empty: with 3 campaigns, turn 4 shows index 1.
void HouseAdScreen::Fill(const Placement& placement, std::size_t turn) {
  const Campaign& campaign = campaigns.at(turn % campaigns.size());
  placement.picture->sprite = campaign.picture;
  placement.headline->SetText(campaign.headline);
  placement.line->SetText(campaign.line);
  placement.root->SetActive(true);
}

void HouseAdScreen::ShowBanner(AdPosition position) {
  // A strip already showing is only moved and uses up no turn.
  if (!banner.root->IsActive()) Fill(banner, bannerTurn_++);
  const bool onTop = position == AdPosition::Top;
  const float edge = onTop ? 1 : 0;
  banner.root->SetAnchors({0, edge}, {1, edge}).SetPivot({0.5f, edge}).At(0, 0).Sized(0, kBannerHeight);
  Use<Screen>().SetSafeInsets(onTop ? Insets{.top = kBannerHeight} : Insets{.bottom = kBannerHeight});
}

void HouseAdScreen::HideBanner() {
  banner.root->SetActive(false);
  Use<Screen>().SetSafeInsets({});
}

void HouseAdScreen::Present(Showing showing) {
  showings_.push_back(std::move(showing));
  if (showings_.size() == 1) OpenNext();
}

void HouseAdScreen::OpenNext() {
  Fill(fullScreen, fullScreenTurn_++);
  countdown->SetActive(showings_.front().isRewarded);
  openedAt_ = Use<Clock>().RealTime();
  OnUpdate();
  showings_.front().onOpened();
}

double HouseAdScreen::SecondsLeft() const {
  return std::max(0.0, kRewardSeconds - (Use<Clock>().RealTime() - openedAt_));
}

void HouseAdScreen::OnUpdate() {
  if (!IsPresenting()) return;
  const double left = SecondsLeft();
  // With 3.2 s left the text rounds up to 4 and the bar stands at 0.36.
  countdownText->SetText(left > 0 ? fmt::format("Reward in {} s", std::ceil(left))
                                  : "Reward earned! Close to collect");
  countdownBar->fillAmount = static_cast<float>(1 - left / kRewardSeconds);
}

void HouseAdScreen::Close() {
  if (!IsPresenting()) return;
  const Showing closed = std::move(showings_.front());
  showings_.pop_front();
  fullScreen.root->SetActive(false);
  // SecondsLeft is clamped to exactly 0 once the time is up, so equality is enough; closing sooner
  // reports false.
  closed.onClosed(SecondsLeft() == 0);
  if (IsPresenting()) OpenNext();
}

}  // namespace kelvor
