/*
 * Handles the answers to a rating request: each is stored in the preferences before the follow-up
 * runs, and agreeing also opens the store page.
 */
#include "cardkit/scene/rate_us.h"

#include "platform/services/device.h"
#include "platform/storage/preferences.h"

namespace kelvor {

void RateUs::OpenRateUSWindow() const { Use<Device>().OpenUrl(storePage); }

void RateUs::OnRate(const Action& followUp) {
  Use<Preferences>().SetInt("AlreadeRated", 1);
  OpenRateUSWindow();
  CallIfSet(followUp);
}

void RateUs::OnLater(const Action& followUp) {
  Use<Preferences>().SetInt("AskedToRate", ++askedToRate);
  CallIfSet(followUp);
}

}  // namespace kelvor
