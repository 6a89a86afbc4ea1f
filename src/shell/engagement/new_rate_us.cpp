/*
 * Counts distinct days of use in the preferences and shows a star prompt once the count passes
 * dayLimit. OnWake wires the buttons, OnStart updates the count, and DayCheck then shows or hides
 * the prompt. A tap on a star records the choice in starCount, which RateSubmit reads to pick the
 * link.
 */
#include "shell/engagement/new_rate_us.h"

#include <limits>

#include "platform/engine/values/date_text.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"
#include "platform/ui/back_key_route.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvor {
namespace {

constexpr const char* kLastDayKey = "NewRateUsDay";
constexpr const char* kDayCountKey = "NewRateDayCount";
constexpr float kOpenSeconds = 0.3f;
// Star indices start at 0, so 0 to 2 open the form and 3 upwards the store.
constexpr int kFirstStoreStar = 3;

}  // namespace

void NewRateUs::OnWake() {
  BecomeInstance();
  canvasGroup = node().Require<CanvasGroup>();
  CloseButton->OnClick.Add(this, [this] { Hide(); });
  SubmitButton->OnClick.Add(this, [this] { RateSubmit(); });
  for (int i = 0; i < std::ssize(StarButtonList); ++i)
    StarButtonList[i]->OnClick.Add(this, [this, i] { StarButton(i); });
  StarButton(kNoStar);
  // The back key acts only while the prompt is interactable, and raises the close button's own
  // click so that both take one path.
  Use<BackKeyRoute>().Add(
      *this, {[this] { return canvasGroup->interactable; }, [this] { CloseButton->OnClick.Raise(); }});
}

void NewRateUs::OnStart() {
  RateMessageText->SetText(rateMessage);
  Preferences& preferences = Use<Preferences>();
  const std::string today = FormatDate(Use<Clock>().Now() + Use<Clock>().UtcOffset(), "%m/%d/%Y");
  newRateDayCount = preferences.GetInt(kDayCountKey);
  if (preferences.GetString(kLastDayKey) != today) {
    preferences.SetString(kLastDayKey, today);
    if (newRateDayCount < std::numeric_limits<int>::max()) ++newRateDayCount;
    preferences.SetInt(kDayCountKey, newRateDayCount);
  }
  DayCheck();
}

void NewRateUs::DayCheck() {
  // With a dayLimit of 3, counts 1 to 3 keep it hidden; 4 shows it and stores 0, so the next new
  // day counts as 1.
  if (newRateDayCount <= dayLimit) return Hide();
  Show();
  Use<Preferences>().SetInt(kDayCountKey, 0);
}

void NewRateUs::Show() {
  StarButton(kNoStar);
  SetShown(true);
  opening_ = tween::Scale(this, rateUsMenu, 1, kOpenSeconds).SetEase(Ease::OutBack);
}

void NewRateUs::Hide() {
  SetShown(false);
  rateUsMenu->SetScale(0);
}

void NewRateUs::SetShown(bool shown) {
  // An opening still running would scale the menu up again after Hide has set it to 0.
  opening_.Kill();
  canvasGroup->alpha = shown ? 1 : 0;
  canvasGroup->blocksPointer = canvasGroup->interactable = shown;
}

void NewRateUs::StarButton(int starIndex) {
  starCount = starIndex;
  for (int i = 0; i < std::ssize(StarButtonList); ++i) StarActive(i, i == starIndex);
}

void NewRateUs::StarActive(int buttonIndex, bool isActive) {
  const Node& star = StarButtonList.at(buttonIndex)->node();
  for (int i = 0; i + 1 < star.ChildCount(); ++i)
    star.ChildAt(i).Require<Image>().color = isActive ? starActiveColor : starDeactiveColor;
}

void NewRateUs::RateSubmit() {
  if (starCount == kNoStar) return;
  Use<Device>().OpenUrl(starCount < kFirstStoreStar ? formLink : storeLink);
  Hide();
}

}  // namespace kelvor
