/*
 * Fetches the features record once the sub-managers are set up and hands each section to its
 * event. OnStart initialises the managers, GetData requests the JSON, and Dispatch raises one
 * event per section, with null for an absent one, and sets the counts of showings left. A single
 * instance is kept across scenes.
 */
#include "shell/features/saf_manager.h"

#include "platform/engine/core/log.h"
#include "platform/engine/scene/scenes.h"
#include "platform/services/http_client.h"
#include "platform/services/picture_download.h"
#include "shell/engagement/local_notification_manager.h"
#include "shell/features/app_update_manager.h"
#include "shell/features/cross_promotion_manager.h"

namespace kelvor::StandaloneFeatrues {
namespace {

// Keyed by section type and kept outside the component, so subscribers reach an event without an
// instance of SAFManager.
template <class Info>
struct Feed : AppState {
  Event<const Info*> event;
};

}  // namespace

Event<const CrossPromoInfo*>& SAFManager::CrossPromotionData() { return Use<Feed<CrossPromoInfo>>().event; }
Event<const AppUpdateInfo*>& SAFManager::AppUpdateData() { return Use<Feed<AppUpdateInfo>>().event; }
Event<const NotificationInfo*>& SAFManager::NotificationData() { return Use<Feed<NotificationInfo>>().event; }

void SAFManager::OnWake() {
  if (ClaimInstance()) return Use<Scenes>().KeepAcrossScenes(node());
  SetEnabled(false);
  node().Destroy();
}

void SAFManager::OnStart() {
  if (AnalyticsManager) AnalyticsManager->Init();
  if (CrosspromoManager) CrosspromoManager->Init();
  if (UpdateManager) UpdateManager->Init(defaultUpdateIconSprite, appUpdatePopup);
  if (NotificationManager) NotificationManager->Init();
  // Comes last because managers subscribe in Init, and events raised before that would pass them
  // by.
  InitializeData();
}

void SAFManager::InitializeData() {
  GetData([this](const JsonData* record) {
    // An empty record tells every subscriber that its section is absent.
    Dispatch(record ? *record : JsonData());
    if (record) Log::Info("jsonData  Load");
  });
}

// The callback gets null when the request fails and is not called when the body cannot be parsed.
// The record is a local of the answer handler, so its pointer holds only during the call.
void SAFManager::GetData(std::function<void(const JsonData*)> callback) {
  Log::Info("GetRequest");
  const auto onAnswer = [callback = std::move(callback)](HttpResponse response) {
    if (!response.Ok()) {
      Log::Info(response.error);
      return callback(nullptr);
    }
    JsonData record;
    try {
      record = FromJson<JsonData>(response.body);
    } catch (const JsonError& error) {
      return Log::Warning("The features record is unreadable: {}", error.what());
    }
    callback(&record);
  };
  Use<HttpClient>().Get({dataUrl, static_cast<float>(requestTimeout)}, {this, onAnswer});
}

void SAFManager::Dispatch(const JsonData& record) {
  const auto& [promotion, update, notification] = record;
  CrossPromotionData().Raise(promotion.appStoreURL ? &promotion : nullptr);
  // Only a present section sets the count. For an absent one the subscriber may just have restored
  // it from the cache, say to 3, and an unconditional assignment would put it back to 0.
  if (promotion.appStoreURL) CrossPromoShowCount = promotion.appearCountPerUser;
  AppUpdateData().Raise(update.appStoreURL ? &update : nullptr);
  if (update.appStoreURL) UpdatePopupShowCount = update.appearCountPerUser;
  NotificationData().Raise(notification.title ? &notification : nullptr);
}

// The callback gets PNG bytes when the download succeeds and no value when it fails.
void SAFManager::GetImageBytes(std::string uri, Callback<std::optional<std::string>> callback) {
  const auto onAnswer = [callback](DownloadedPicture picture) {
    if (picture.sprite) return callback(PngOf(picture));
    Log::Info(picture.error);
    callback(std::nullopt);
    Log::Info("GetBytes  isNetworkError");
  };
  DownloadPicture(std::move(uri), {this, onAnswer}, static_cast<float>(requestTimeout));
}

}  // namespace kelvor::StandaloneFeatrues
