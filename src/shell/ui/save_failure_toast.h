// SaveFailureToast: tells the player when their progress is not on disk.
#pragma once

#include "platform/engine/scene/component.h"

namespace kelvor {

// Once for each run of failed saves, not for each retry; what failed is still kept and written later.
class SaveFailureToast final : public Component {
 public:
  static constexpr const char* kMessage = "Your progress could not be saved";
  static constexpr float kSeconds = 3;

 private:
  void OnUpdate() override;

  int toldRuns_ = 0;
};

}  // namespace kelvor
