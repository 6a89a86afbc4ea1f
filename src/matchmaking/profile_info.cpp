/*
 * Fetches the picture on a throwaway host object and reports in a fixed order: the caller's
 * callback first, then the observers, and last the end of the host.
 */
#include "matchmaking/profile_info.h"

#include "matchmaking/utility.h"
#include "platform/engine/core/log.h"
#include "platform/services/picture_download.h"

namespace kelvor::KelvorMatchmaking {

ProfileInfo::ProfileInfo(std::string name, std::string profilePicUrl,
                         Callback<Sprite, const std::string&> onComplete)
    : _name(std::move(name)), _profilePic_Url(std::move(profilePicUrl)) {
  MonoHack& host = Utility::GetAMonoHack();
  // Holds copies and a share of the event instead of this, so the answer still arrives after the
  // record was moved or replaced.
  const auto finish = [&host, url = _profilePic_Url, onComplete,
                       observers = observers_](DownloadedPicture picture) {
    if (picture.isNetworkError) {
      Log::Info("Error while fetching image from {}", url);
      Log::Info(picture.error);
    }
    onComplete(picture.sprite, url);
    observers->Raise(picture.sprite, url);
    host.Terminate();
  };
  DownloadPicture(_profilePic_Url, {&host, finish}, kDownloadSeconds);
}

}  // namespace kelvor::KelvorMatchmaking
