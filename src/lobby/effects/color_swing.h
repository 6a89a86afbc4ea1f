// ColorSwing: an image whose colour goes back and forth between two.
#pragma once

#include "platform/ui/image.h"

namespace kelvor::Utils {

class ColorSwing : public Image {
 public:
  using Image::Image;

  Color colorA;
  Color colorB;
  // Seconds there and back.
  float Duration = 1;
  bool StartOnAwake = true;

  // Begins again from colorA.
  void StartSwing();

 private:
  void OnStart() override;
  void Swing(Color from, Color to);

  Tween Tweener;
};

}  // namespace kelvor::Utils
