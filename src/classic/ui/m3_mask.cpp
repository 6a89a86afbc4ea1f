/*
 * Fades the mask in and out, using the object's active flag as the record of whether it shows.
 */
#include "classic/ui/m3_mask.h"

#include "classic/m3_globals.h"
#include "platform/engine/scene/node.h"

namespace kelvor::Match3 {

void M3Mask::OnWake() {
  BecomeInstance();
  canvasGroup = node().Require<CanvasGroup>();
}

void M3Mask::MaskOn() {
  if (node().IsActive()) return;
  node().SetActive(true);
  canvasGroup->alpha = 0;
  tween::Fade(this, canvasGroup, 1, M3Globals::MASK_FADE_TIME);
}

void M3Mask::MaskOff() {
  if (!node().IsActive()) return;
  canvasGroup->alpha = 1;
  tween::Fade(this, canvasGroup, 0, M3Globals::MASK_FADE_TIME).OnComplete([this] {
    // Waits for the fade to end, as an inactive object would vanish at once.
    node().SetActive(false);
  });
}

}  // namespace kelvor::Match3
