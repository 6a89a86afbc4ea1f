// The text and the image that follow the player's profile, each on its own object.
#pragma once

#include <string>

#include "platform/engine/scene/component.h"
#include "platform/graphics/picture.h"

namespace kelvor::KelvorExtras {

class ProfileNameSynchronizer : public Component {
 public:
  void InitSync();
  void Sync(const std::string& name);

 private:
  void OnStart() override { InitSync(); }
};

class ProfilePicSynchronizer : public Component {
 public:
  void InitSync();
  void Sync(Sprite picture);

 private:
  void OnStart() override;
};

}  // namespace kelvor::KelvorExtras
