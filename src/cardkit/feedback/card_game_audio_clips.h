// The sound cues that all card games share.
#pragma once

#include "shell/sound/audio_manager.h"

namespace kelvor {

class CommonCardGameAudioClipDB : public Component, public SingleInstance<CommonCardGameAudioClipDB> {
 public:
  CustomAudioClip TRUMP_BREAK, LOSE_MATCH, CLIENT_TURN, MATCH_WIN, CARD_DEAL, CARD_SORT, BUTTON_CLICK,
      CARD_DEALONEBYONE;

  // Play(&CommonCardGameAudioClipDB::CARD_DEAL). Silent where there is no table or no sound player.
  static void Play(CustomAudioClip CommonCardGameAudioClipDB::*cue) {
    if (instance() && AudioManager::instance()) AudioManager::instance()->PlayAudioClip(*instance().*cue);
  }

 private:
  void OnWake() override { BecomeInstance(); }
};

}  // namespace kelvor
