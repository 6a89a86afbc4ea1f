// Offers its screen's promotion button to the cross-promotion when the scene starts.
#pragma once

#include "platform/engine/scene/component.h"

namespace kelvor {

class Button;
class SAFPopUp;

class PromoUIManager final : public Component {
 public:
  // Inside a parent object that starts inactive.
  Ref<Button> PromoButton;
  Ref<Button> PlayButton;
  Ref<SAFPopUp> PromoPopupPanel;

 private:
  void OnStart() override;
};

}  // namespace kelvor
