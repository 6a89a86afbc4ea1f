// ProfileInfo: a player's name and picture address. Making one starts the download of the picture.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/core/event.h"
#include "platform/graphics/picture.h"

namespace kelvor::KelvorMatchmaking {

class ProfileInfo {
 public:
  static constexpr float kDownloadSeconds = 5;
  // The picture, or none where the download failed, and its address.
  using Loaded = Event<Sprite, const std::string&>;

  // The download goes on when the record is replaced, and ends with the scene.
  ProfileInfo(std::string name, std::string profilePicUrl, Callback<Sprite, const std::string&> onComplete);

  const std::string& Name() const { return _name; }
  const std::string& ProfilePic_Url() const { return _profilePic_Url; }
  // Always none: the picture goes to those who wait for it and is not kept.
  Sprite ProfilePic() const { return nullptr; }
  Loaded& OnProfilePicLoadedObservers() { return *observers_; }

 private:
  std::string _name;
  std::string _profilePic_Url;
  std::shared_ptr<Loaded> observers_ = std::make_shared<Loaded>();
};

}  // namespace kelvor::KelvorMatchmaking
