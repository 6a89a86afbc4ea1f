// FBProfileTest: a developer's aid that shows each identity that the login manager announces.
#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvor::KelvorMatch3 {

class FBProfileTest : public Component {
 public:
  Ref<Image> profilePic;
  Ref<Text> profileName;

 private:
  void OnStart() override;
};

}  // namespace kelvor::KelvorMatch3
