// TutorialCaptions: changes the tutorial's instruction with each turn.
#pragma once

#include <string>
#include <vector>

#include "match3/game/km3_game_play_loop.h"

namespace kelvor::KelvorMatch3 {

class TutorialCaptions : public Component {
 public:
  Ref<KM3GamePlayLoop> loop;
  Ref<Text> text;
  // One for each turn; the last one stays.
  std::vector<std::string> captions;

 private:
  void OnStart() override {
    loop->OnPlayCardObserver.Add(this, [this](KM3Player&) {
      if (shown_ < captions.size()) text->SetText(captions[shown_++]);
    });
  }

  std::size_t shown_ = 0;
};

// Marks the tutorial's object in a scene. It has no behaviour.
class TutorialController : public Component {};

}  // namespace kelvor::KelvorMatch3
