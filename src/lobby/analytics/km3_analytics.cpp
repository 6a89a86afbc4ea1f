/*
 * Passes events to the features hub's analytics manager and, when a match ends, asks the hub's ad
 * manager for an interstitial. Each operation fetches the hub afresh and does nothing without one.
 */
#include "lobby/analytics/km3_analytics.h"

#include "shell/features/saf_manager.h"

namespace kelvor::KelvorExtras {

using StandaloneFeatrues::SAFManager;

void KM3Analytics::Send(const std::string& name, std::string_view counter, std::string_view kingdom,
                        std::string_view phylum) {
  if (const auto hub = SAFManager::instance())
    hub->AnalyticsManager->LogEvents(name, counter, 1, kingdom, phylum);
}

void KM3Analytics::SendEnding(const std::string& name, std::string_view counter, std::string_view kingdom,
                              std::string_view phylum) {
  // The event goes out before the ad is asked for, so it is logged whether or not an ad is
  // allowed.
  Send(name, counter, kingdom, phylum);
  if (const auto hub = SAFManager::instance()) hub->AdManager->ShowInterstitialAdIfAllowed();
}

void KM3Analytics::SendChoice(const std::string& name, const std::string& parameter, int index) {
  if (const auto hub = SAFManager::instance()) hub->AnalyticsManager->LogEvent(name, parameter, index);
}

}  // namespace kelvor::KelvorExtras
