// SaveFailureToast: tells the player when their progress is not on disk, or what was on disk could not be
// read.
#pragma once

#include <cstddef>
#include <string>

#include "platform/engine/scene/component.h"

namespace kelvor {

// Once for each run of failed saves, not for each retry; what failed is still kept and written later. Once
// for each saved game that was found damaged, with where its copy is.
class SaveFailureToast final : public Component {
 public:
  static constexpr const char* kMessage = "Your progress could not be saved";
  static constexpr float kSeconds = 3;
  static constexpr float kDamagedSeconds = 8;
  static std::string DamagedMessage(const std::string& copy);

 private:
  void OnUpdate() override;

  int toldRuns_ = 0;
  std::size_t toldSetAside_ = 0;
};

}  // namespace kelvor
