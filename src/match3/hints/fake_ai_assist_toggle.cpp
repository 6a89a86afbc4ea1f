/*
 * Shows the switch on for one second and off for another, then hides it and calls back.
 */
#include "match3/hints/fake_ai_assist_toggle.h"

namespace kelvor::KelvorMatch3 {
namespace {

constexpr float kStateSeconds = 1;

}  // namespace

void FakeAiAssistToggle::OnWake() {
  // Registered before the object is hidden, so Show can be reached through the instance while it
  // is inactive.
  BecomeInstance();
  node().SetActive(false);
}

void FakeAiAssistToggle::Show(Action finishCallback) {
  node().SetActive(true);
  SetVal(false);
  // Both delays count from this call, not from each other.
  Delay(kStateSeconds, [this] { SetVal(true); });
  Delay(2 * kStateSeconds, [this, finishCallback] {
    node().SetActive(false);
    CallIfSet(finishCallback);
  });
}

void FakeAiAssistToggle::SetVal(bool isOff) {
  on->SetActive(!isOff);
  off->SetActive(isOff);
}

}  // namespace kelvor::KelvorMatch3
