// KM3Utility: the game's rule book, and a few small helpers.
#pragma once

#include <string>

#include "table/board/line_rules.h"

namespace kelvor::KelvorMatch3 {

struct KM3Utility : table::LineRules {
  // As a routine of `host`, so it is dropped when that one's object goes inactive.
  static void DelayCall(Component& host, Action callback, float delay);
  // 0 to 9 get a leading zero.
  static std::string NumberWrapper(int number);
  // "01 HRS 05 MNS 09 SCNDS"; each part needs the one before it.
  static std::string GetTimeString(double rowTime, double skipTime, bool hrs, bool mns, bool snds);
};

}  // namespace kelvor::KelvorMatch3
