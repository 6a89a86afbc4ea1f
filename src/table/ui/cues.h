// Cues: the sounds of a game at the table.
#pragma once

namespace kelvor::table {

struct Cues {
  static void PlayButtonClick();
  static void PlayWin();
  static void PlayLost();
  static void PlayTurnDone();
  static void PlayCardPass();
};

}  // namespace kelvor::table
