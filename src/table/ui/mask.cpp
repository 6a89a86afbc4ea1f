/*
 * Fades an image to alpha 0.8 or 0; the node is switched on before fading in and off after fading
 * out.
 */
#include "table/ui/mask.h"

namespace kelvor::table {
namespace {

constexpr float kShownAlpha = 0.8f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void Mask::Show(bool noAnimation) {
  node().SetActive(true);
  FadeTo(kShownAlpha, noAnimation, {});
}

void Mask::Hide(bool noAnimation) {
  FadeTo(0, noAnimation, [this] { node().SetActive(false); });
}

void Mask::FadeTo(float alpha, bool noAnimation, Action done) {
  // Without this, a Hide overtaken by Show could still switch the node off.
  fade_.Kill();
  Image& image = node().Require<Image>();
  if (noAnimation) {
    image.color.a = alpha;
    CallIfSet(done);
  } else {
    fade_ = tween::Fade(this, Ref<Graphic>(image), alpha, kFadeSeconds).OnComplete(std::move(done));
  }
}

}  // namespace kelvor::table
