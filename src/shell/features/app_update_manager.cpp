/*
 * Decides whether to prompt for an app update and reacts to push messages. A record from the
 * server, or the cached one when that is null, becomes current_; LoadPicture then settles its
 * picture and ShowPopupNonCancelable checks the conditions. Push messages take a second path: they
 * are posted from the service's thread, and ActOn handles them during OnUpdate.
 */
#include "shell/features/app_update_manager.h"

#include "platform/engine/host/application.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/values/number_text.h"
#include "platform/services/device.h"
#include "shell/analytics/dependency_check.h"
#include "shell/features/saf_pop_up.h"

namespace kelvor::StandaloneFeatrues {
namespace {

// The record's version is one decimal number, so of the app's "1.2.3" only 1.2 counts.
bool IsNewerThanApp(float version) {
  const std::string_view text = Use<Application>().version;
  // With no dot, or just one, the second search finds nothing and the whole text is parsed. Text
  // that is not a number counts as not newer, so no prompt appears.
  const auto own = ParseNumber<float>(text.substr(0, text.find('.', text.find('.') + 1)));
  if (!own) Log::Error("The app's version \"{}\" is not a number", text);
  return own && version > *own;
}

}  // namespace

void AppUpdateManager::Init(Sprite _defaultSprite, Ref<SAFPopUp> _popUp) {
  defaultSprite = std::move(_defaultSprite);
  appUpdatePop = std::move(_popUp);
  LocateCache("app_update_data.json");
  SAFManager::AppUpdateData().Add(this, std::bind_front(&AppUpdateManager::SetAppUpdate, this));

  const auto onChecked = [this, &push = Use<PushMessaging>()](DependencyStatus status) {
    if (!DependenciesResolved(status)) return;
    push.OnMessageReceived.Add(listener_, std::bind_front(&AppUpdateManager::OnMessageReceived, this));
    Log::Info("Firebase is ready to use by your app");
  };
  Use<AnalyticsService>().CheckDependencies({listener_, onChecked});
}

void AppUpdateManager::SetAppUpdate(const AppUpdateInfo* app_update_info) {
  if (const AppUpdateInfo* info = app_update_info) {
    current_ = {.Title = info->title,
                .Text = info->message,
                .Version = info->version,
                .ImageUrl = info->imageURL,
                .AppUrl = info->appStoreURL,
                .cancelable = info->cancelable,
                .showImmidiate = info->showImmidiate,
                .appearCountPerUser = info->appearCountPerUser,
                .ImageBytes = CurrentOrNew().ImageBytes};
  } else if (RestoreCached()) {
    // For a fresh record Dispatch sets this count; for a cached one it has to be set here.
    SAFManager::instance()->UpdatePopupShowCount = current_->appearCountPerUser;
  }
  // A failed download puts the cached record, or none, into current_, so the conditions are
  // checked in the callback and not before.
  LoadPicture([this](Sprite picture, bool) {
    appLogoSprite = picture ? picture : defaultSprite;
    ShowPopupNonCancelable(appUpdatePop);
  });
}

std::optional<AppUpdateData> AppUpdateManager::LoadGameData() const {
  Log::Info("Trying to read previously saved game data");
  return CachedFeature::LoadGameData();
}

void AppUpdateManager::ShowPopupNonCancelable(Ref<SAFPopUp> _popup) {
  int& showingsLeft = SAFManager::instance()->UpdatePopupShowCount;
  // An app at "1.2.3" counts as 1.2, so a record of 1.3 passes and one of 1.2 does not.
  if (!current_ || !IsNewerThanApp(current_->Version) || !current_->showImmidiate) return;
  if (!_popup || showingsLeft <= 0) return;
  Present(*_popup, current_->cancelable);
  --showingsLeft;
}

void AppUpdateManager::ShowPopUp() {
  if (appUpdatePop && current_) Present(*appUpdatePop, true);
}

void AppUpdateManager::Present(SAFPopUp& popup, bool cancelable) {
  popup.Show(appLogoSprite, current_->Title.value_or(""), current_->Text.value_or(""),
             current_->AppUrl.value_or(""), cancelable);
}

void AppUpdateManager::UpdateButtonPass() {
  if (current_ && current_->AppUrl) Use<Device>().OpenUrl(*current_->AppUrl);
}

void AppUpdateManager::OnMessageReceived(const PushMessage& message) {
  // The message is captured by copy because the action runs after this call has returned.
  pushed_.Post([this, message] { ActOn(message); });
}

void AppUpdateManager::ActOn(const PushMessage& message) {
  if (const auto link = message.data.find("updateurl"); link != message.data.end()) {
    Use<Device>().OpenUrl(link->second);
    return;
  }
  const auto keep = message.data.find("updatepopup");
  const bool keepsPopup = keep != message.data.end() && keep->second == "true";
  // The pop-up stays only for the exact value "true"; a message without the key closes it too.
  if (!keepsPopup && appUpdatePop) appUpdatePop->node().SetActive(false);
}

}  // namespace kelvor::StandaloneFeatrues
