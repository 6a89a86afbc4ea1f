/*
 * Animates one seat's decorations. The turn ring has its own tween, while glow, dealer badge and
 * star share one animator, so the latest Decorate call decides what it plays and whether it is
 * enabled.
 */
#include "cardkit/profiles/avatar_loader.h"

#include <cmath>

namespace kelvor {
namespace {

constexpr float kTurnSeconds = 15;

}  // namespace

void AvatarLoader::StartLoad(Action endCallback) {
  loader->fillAmount = 1;
  myTween =
      tween::Fill(this, loader, 0, kTurnSeconds).OnComplete([this, endCallback = std::move(endCallback)] {
        CallIfSet(endCallback);
        StopLoad();
      });
}

void AvatarLoader::StopLoad() {
  myTween.Kill();
  loader->fillAmount = 0;
}

void AvatarLoader::ShowTopScorerIndication(bool state, bool isOnRight) {
  const Vec2 place = StarImage->LocalPosition();
  // Sets the sign outright, so repeated calls do not swap sides: an x of 40 or -40 becomes -40
  // when isOnRight is true.
  StarImage->SetLocalPosition({std::copysign(place.x, isOnRight ? -1.f : 1.f), place.y});
  Decorate(StarImage, state, "Topper");
}

void AvatarLoader::Decorate(const Ref<Node>& decoration, bool state, std::string_view animation) {
  anim->SetEnabled(state);
  if (decoration) decoration->SetActive(state);
  if (state) anim->Play(animation);
}

}  // namespace kelvor
