/*
 * Chains wipes into a reel: each step drains the front image to uncover the back one, swaps the
 * sprites and calls its continuation, which starts the next step or ends the run. The keepSpinning
 * flag is read between steps, so a stop takes effect when the running wipe is done.
 */
#include "matchmaking/widgets/slot.h"

#include "platform/engine/core/log.h"
#include "platform/engine/core/service.h"
#include "platform/engine/values/random.h"

namespace kelvor::KelvorMatchmaking {
namespace {
constexpr float kStepSeconds = 0.6f;
}

void Slot::OnStart() {
  if (playOnStart) StartSpin();
}

void Slot::Spin() {
  if (!keepSpinning) return Stop();
  Wipe([this] { Spin(); });
}

void Slot::StartSpin() {
  keepSpinning = true;
  Spin();
}

void Slot::Shuffle(int count, Callback<> onComplete, Sprite finishPic) {
  // With a count of 2 the wipes run for 2, 1 and 0, and the call with -1 sets the final picture.
  if (count >= 0) return Wipe([=, this] { Shuffle(count - 1, onComplete, finishPic); });
  Img_02->fillAmount = 1;
  Img_02->sprite = std::move(finishPic);
  onComplete();
}

void Slot::SetProfilePic(Sprite picture) {
  if (TakesProfiles()) Img_02->sprite = std::move(picture);
}

void Slot::SetProfileName(std::string name) {
  if (TakesProfiles()) NameTxt->SetText(std::move(name));
}

void Slot::Wipe(Action then) {
  Img_02->fillAmount = 1;
  tween::Fill(this, Img_02, 0, kStepSeconds).SetEase(Ease::Linear).OnComplete([this, then = std::move(then)] {
    // The front takes over the face just uncovered, so refilling it in the next step changes
    // nothing on screen.
    Img_02->sprite = std::exchange(Img_01->sprite, Use<Random>().Pick(sprites));
    then();
  });
}

void Slot::Stop() {
  Log::Info("Spin Ended!");
  Img_01->fillAmount = Img_02->fillAmount = 1;
  OnSpinStopObserver.Raise(Img_02->sprite);
  OnSpinStopObserver.RemoveAll();
}

bool Slot::TakesProfiles() const {
  if (playOnStart) Log::Info("CFCFCFCFCFCFC: PANIK!");
  return !playOnStart;
}

}  // namespace kelvor::KelvorMatchmaking
