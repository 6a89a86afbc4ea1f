// Cues: the sounds of a game at the table.
#pragma once

#include "cardkit/feedback/card_game_audio_clips.h"

namespace kelvor::table {

class Cues {
  using Clips = CommonCardGameAudioClipDB;

 public:
  static void PlayButtonClick() { Clips::Play(&Clips::BUTTON_CLICK); }
  static void PlayWin() { Clips::Play(&Clips::MATCH_WIN); }
  static void PlayLost() { Clips::Play(&Clips::LOSE_MATCH); }
  static void PlayTurnDone() { Clips::Play(&Clips::CLIENT_TURN); }
  static void PlayCardPass() { Clips::Play(&Clips::CARD_DEAL); }
};

}  // namespace kelvor::table
