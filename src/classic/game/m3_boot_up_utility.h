// M3BootUpUtility: the classic game's saved record, and the choice between the rules and a game at once.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"
#include "platform/storage/json_record.h"

namespace kelvor::Match3 {

struct BOOTUP_DATA {
  bool isHowToPlayShown = false;
  // Of either seat.
  int highScore = 0;

  void Fields(JsonFields& field) { field("isHowToPlayShown", isHowToPlayShown)("highScore", highScore); }
};

// An unreadable record is set aside and counts as none.
class M3BootUpUtility : public Component, public SingleInstance<M3BootUpUtility> {
 public:
  static void Boot();
  // Without a record the score is not kept, and the next game begins with the rules.
  static void SaveHighScore(int _highScore);
  static void ResetData();

 private:
  void OnWake() override { BecomeInstance(); }
};

}  // namespace kelvor::Match3
