/*
 * Fills the matchmaking view from the login manager and the client's profile, and holds two chip
 * and reel animations. Init hides the chips, sets the pictures and reports the opponent
 * synchronously, without running either animation. PayFee relies on the state that Init leaves:
 * stacks tiny and transparent, pot transparent.
 */
#include "match3/ui/kelvor_gold_match_macking_lobby.h"

#include "lobby/chips/chip_system.h"
#include "lobby/identity/login_manager.h"
#include "lobby/profile/kelvor_gold_profile.h"

namespace kelvor::KelvorMatch3 {
namespace {

constexpr float kReelSeconds = 3;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kSettleSeconds = 0.2f;
constexpr float kHiddenStackScale = 0.01f;

// No picture leaves the scene's stand-in in place.
void ShowPicture(Image& image, const Sprite& picture) {
  if (picture) image.sprite = picture;
}

}  // namespace

void KelvorGoldMatchMackingLobby::OnWake() {
  BecomeInstance();
  // Kept before any spin moves the reel, so that UpdateSlotMachine can start each one from the
  // same place.
  m_slotContainerInitialLocalPos = slotContainer->LocalPosition();
}

void KelvorGoldMatchMackingLobby::Init(
    const std::function<void(Sprite, std::string)>& onMatchMakingComplete) {
  const Sprite player = KelvorExtras::KelvorGoldProfile::instance()->ClientPic();
  const auto& login = *IdentityAndSocial::LoginManager::instance();
  ShowPicture(*clientProfilePic, player);

  for (const Ref<Node>& chips : {chips_00, chips_01, chips_02}) {
    chips->SetActive(false).Require<CanvasGroup>().alpha = 0;
  }
  // Only the two stacks shrink, as PayFee grows them back to full size; the pot just fades in.
  chips_00->SetScale(kHiddenStackScale);
  chips_01->SetScale(kHiddenStackScale);

  ShowPicture(slotContainer->ChildAt(0).Require<Image>(), login.opponentPic);
  // When both sides have the same picture, the reel's second image shows it too.
  if (player == login.opponentPic) ShowPicture(slotContainer->ChildAt(1).Require<Image>(), player);
  if (onMatchMakingComplete) onMatchMakingComplete(login.opponentPic, login.opponentName);
}

void KelvorGoldMatchMackingLobby::UpdateSlotMachine(Action onComplete) {
  slotContainer->SetLocalPosition(m_slotContainerInitialLocalPos);
  tween::MoveLocalY(this, slotContainer, 0, kReelSeconds).OnComplete(std::move(onComplete));
}

Routine KelvorGoldMatchMackingLobby::PayFee(Action onComplete) {
  const std::vector<Ref<Node>> stacks{chips_00, chips_01};
  // The pot is active from here on but still transparent; its position is the stacks' target.
  const Vec2 pot = chips_02->SetActive(true).Position();
  Tween step;
  for (const Ref<Node>& stack : stacks) {
    stack->SetActive(true);
    Fade(stack, 1, kFadeSeconds);
    // step keeps just the last tween. All of them start together and last equally long, so waiting
    // for one covers both stacks.
    step = tween::Scale(this, stack, 1, kFadeSeconds);
  }
  co_await step;

  // The fee is a negative addition, taken once the stacks are visible and before they fly.
  KelvorExtras::ChipSystem::instance()->AddChips(-KelvorExtras::ChipSystem::kEntryFee);
  for (const Ref<Node>& stack : stacks) step = tween::Move(this, stack, pot, kFlightSeconds);
  co_await step;

  for (const Ref<Node>& stack : stacks) Fade(stack, 0, kFadeSeconds);
  co_await Fade(chips_02, 1, kFadeSeconds);
  // Runs when the pot has faded in. The fade after it is not awaited, so the callback does not
  // wait for the routine's end.
  CallIfSet(onComplete);
  Fade(chips_02, 1, kSettleSeconds);
}

Tween KelvorGoldMatchMackingLobby::Fade(const Ref<Node>& chips, float alpha, float seconds) {
  return tween::Fade(this, Ref<CanvasGroup>(chips->Require<CanvasGroup>()), alpha, seconds);
}

}  // namespace kelvor::KelvorMatch3
