// Image: a picture, or plain colour, in its object's rectangle.
#pragma once

#include "platform/graphics/picture.h"
#include "platform/ui/visual.h"

namespace kelvor {

// Cover fills the rectangle and crops; Contain shows the whole picture. Both keep its proportions.
enum class ImageFit { Stretch, Contain, Cover };
// The radial fills start at the top.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

class Image : public Graphic {
 public:
  // A corner radius that makes a square image a disc.
  static constexpr float kRound = 1e6f;

  explicit Image(Sprite sprite = nullptr, Color tint = kWhite) : sprite(std::move(sprite)) { color = tint; }

  // Without one the rectangle is filled with `color`.
  Sprite sprite;
  ImageFit fit = ImageFit::Stretch;
  // Nine-slice: this many pixels on each side are not stretched, and each is drawn `sliceScale` units wide.
  float slice = 0;
  float sliceScale = 1;
  // Crops the corners. Not together with a slice or a partial fill.
  float cornerRadius = 0;
  FillMethod fillMethod = FillMethod::LeftToRight;
  float fillAmount = 1;

  void Paint(Painter& painter) const override;
};

namespace tween {
Tween Fill(Owner owner, Ref<Image> image, float amount, float seconds);
}  // namespace tween

}  // namespace kelvor
