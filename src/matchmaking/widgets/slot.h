// Slot: a portrait with a name, which can run as a reel of random faces.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvor::KelvorMatchmaking {

class Slot : public Component {
 public:
  Sprite sprt;
  // The faces of the reel. One that spins needs at least one.
  std::vector<Sprite> sprites;
  // The back image holds the next face; the front one is wiped away in each step, and shows a profile.
  Ref<Image> Img_01, Img_02;
  Ref<Text> NameTxt;
  // Such a slot spins from the start and refuses pictures and names.
  bool playOnStart = true;
  bool keepSpinning = false;
  // Raised with the front picture when the reel stops. Its listeners are dropped then.
  Event<Sprite> OnSpinStopObserver;

  // Runs steps for as long as keepSpinning is set, and then stops the reel.
  void Spin();
  void StartSpin();
  void EndSpin() { keepSpinning = false; }
  // Runs count + 1 steps and ends on `finishPic`.
  void Shuffle(int count, Callback<> onComplete, Sprite finishPic);

  void SetProfilePic(Sprite picture);
  void SetProfileName(std::string name);

 private:
  void OnStart() override;
  void Wipe(Action then);
  void Stop();
  bool TakesProfiles() const;
};

}  // namespace kelvor::KelvorMatchmaking
