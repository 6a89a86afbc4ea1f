// Tables of sounds that the persistent scene fills.
#pragma once

#include "shell/sound/audio_manager.h"

namespace kelvor {

class CommonUIAudioClips : public Component, public SingleInstance<CommonUIAudioClips> {
 public:
  CustomAudioClip BUTTON_CLICK;

 private:
  void OnWake() override { BecomeInstance(); }
};

// An older table that nothing reads.
class AudioClipDatabase : public Component, public SingleInstance<AudioClipDatabase> {
 public:
  CustomAudioClip TRUMPBREAK, BUTTON_CLICK, CARD_SORT, CARD_DEAL, LEAD_WIN, MATCH_WIN, EMOJI_LAUGH, EMOJI_CRY,
      EMOJI_ANGRY, EMOJI_WINK, TICKTOCK, LOSE_MATCH, CLIENT_TURN;

 private:
  void OnWake() override { BecomeInstance(); }
};

}  // namespace kelvor
