// AvatarLoader: decorations for a seat's picture: a turn ring, a glow, a dealer badge and a top scorer's
// star.
#pragma once

#include "platform/ui/effects/animator.h"
#include "platform/ui/image.h"

namespace kelvor {

class AvatarLoader : public Component {
 public:
  Ref<Image> loader;
  Ref<Image> Border2;
  // The dealer badge may be left out.
  Ref<Node> Glow, Dealer, StarImage;
  Ref<Animator> anim;

  // Empties the ring over 15 s.
  void StartLoad(Action endCallback = {});
  void StopLoad();
  void SetIndicator(bool state) { Border2->node().SetActive(state); }
  void ShowGlow(bool state) { Decorate(Glow, state, "AvatarGlowAnim"); }
  void ShowDealer(bool state) { Decorate(Dealer, state, "Dealer"); }
  void ShowTopScorerIndication(bool state, bool isOnRight);

 private:
  void OnStart() override { anim->SetEnabled(false); }
  void Decorate(const Ref<Node>& decoration, bool state, std::string_view animation);

  Tween myTween;
};

}  // namespace kelvor
