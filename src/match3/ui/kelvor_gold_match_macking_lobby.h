// KelvorGoldMatchMackingLobby: the view on which the game scene opens. It shows the player and the opponent
// that the login manager holds.
#pragma once

#include <string>

#include "platform/engine/core/single_instance.h"
#include "platform/ui/image.h"

namespace kelvor::KelvorMatch3 {

class KelvorGoldMatchMackingLobby : public Component, public SingleInstance<KelvorGoldMatchMackingLobby> {
 public:
  // The opponent reel; its first two children carry images.
  Ref<Node> slotContainer;
  Ref<Image> clientProfilePic;
  // Two stacks and the pot that they fly to, each with a canvas group.
  Ref<Node> chips_00;
  Ref<Node> chips_01;
  Ref<Node> chips_02;

  // Calls back before it returns, with the opponent's picture and name. No fee is taken.
  void Init(const std::function<void(Sprite, std::string)>& onMatchMakingComplete);

  // Two animations that the game does not start: the reel, and the fee of 200 chips.
  void UpdateSlotMachine(Action onComplete);
  void UpdateChipsAnim(Action onComplete) { StartRoutine(PayFee(std::move(onComplete))); }

 private:
  void OnWake() override;
  Routine PayFee(Action onComplete);
  Tween Fade(const Ref<Node>& chips, float alpha, float seconds);

  Vec2 m_slotContainerInitialLocalPos;
};

}  // namespace kelvor::KelvorMatch3
