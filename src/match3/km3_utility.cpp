/*
 * Delays callbacks through a routine of the host component, and formats numbers and time spans as
 * text.
 */
#include "match3/km3_utility.h"

namespace kelvor::KelvorMatch3 {
namespace {

Routine CallLater(Action callback, float delay) {
  co_await Seconds(delay);
  CallIfSet(callback);
}

}  // namespace

void KM3Utility::DelayCall(Component& host, Action callback, float delay) {
  host.StartRoutine(CallLater(std::move(callback), delay));
}

// 7 gives "07", while 12 and -3 stay as they are.
std::string KM3Utility::NumberWrapper(int number) {
  return (number >= 0 && number < 10 ? "0" : "") + std::to_string(number);
}

std::string KM3Utility::GetTimeString(double rowTime, double skipTime, bool hrs, bool mns, bool snds) {
  if (!hrs) return {};
  // Fractions of a second are dropped. 4000 less 91 leaves 3909: 3909 / 3600 = 1 hour, 65 % 60 = 5
  // minutes and 3909 % 60 = 9 seconds. Hours do not wrap at 24.
  const int seconds = static_cast<int>(rowTime - skipTime);
  std::string text = NumberWrapper(seconds / 3600) + " HRS ";
  if (mns) text += NumberWrapper(seconds / 60 % 60) + " MNS ";
  if (mns && snds) text += NumberWrapper(seconds % 60) + " SCNDS";
  return text;
}

}  // namespace kelvor::KelvorMatch3
