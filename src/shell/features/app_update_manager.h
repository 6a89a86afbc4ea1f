// The update prompt: shows the hub's pop-up once a run where the features record, or its cached copy, names a
// newer version.
#pragma once

#include "platform/services/push_messaging.h"
#include "shell/features/cached_feature.h"
#include "shell/features/features_record.h"

namespace kelvor::StandaloneFeatrues {

class AppUpdateManager final : public CachedFeature<AppUpdateData> {
 public:
  Sprite appLogoSprite;
  Sprite defaultSprite;
  Ref<SAFPopUp> appUpdatePop;

  const std::optional<AppUpdateData>& appUpdateData() const { return current_; }

  void Init(Sprite _defaultSprite, Ref<SAFPopUp> _popUp);
  void SetAppUpdate(const AppUpdateInfo* app_update_info);
  // Where the record is newer, asks to be shown at once and has showings left. Despite the name, the record
  // says whether it can be cancelled.
  void ShowPopupNonCancelable(Ref<SAFPopUp> _popup);
  // Without conditions, and with a cancel button.
  void ShowPopUp();
  void UpdateButtonPass();
  // On the push service's thread; its effects follow in the next update.
  void OnMessageReceived(const PushMessage& message);

 private:
  void OnUpdate() override { pushed_.RunPosted(); }
  void OnDestroy() override { listener_.EndCallbacks(); }
  std::optional<AppUpdateData> LoadGameData() const override;

  void Present(SAFPopUp& popup, bool cancelable);
  void ActOn(const PushMessage& message);

  ActionQueue pushed_;
  SharedOwner listener_;
};

}  // namespace kelvor::StandaloneFeatrues
