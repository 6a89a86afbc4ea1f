// The quit's save, as the window shows it: the last picture stays and the window answers, a save that takes a
// while says so, and one that fails or takes too long asks the player whether to try again.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"
#include "platform/graphics/draw_list.h"

namespace kelvor {

// Sits beside the hidden notice, which the quit shows over the game's last picture.
class SavingNotice : public Component, public SingleInstance<SavingNotice> {
 public:
  static constexpr const char* kText = "Saving...";
  // Pictures of one turn of the spinner, which takes a second.
  static constexpr int kSteps = 12;

  Ref<Node> notice;
  Ref<Node> spinner;

  // Shows the notice and draws the whole screen once for each step of the spinner's turn: the window shows
  // them in turn while the scenes are gone.
  std::vector<DrawList> Pictures();

 private:
  void OnWake() override { BecomeInstance(); }
};

struct QuitHost {
  // Seconds on a steady clock.
  std::function<double()> now;
  // Draws one frame, with the notice where `noticed`, and answers the window's events.
  std::function<void(bool noticed)> frame;
  // Shows the line in a box; true where the player would try again, false to quit without saving.
  std::function<bool(const std::string& line)> tryAgain;
  // How long each look at the writer may wait: about a frame.
  std::chrono::milliseconds frameWait{16};
};

// A quick save shows no notice.
inline constexpr double kQuietSavingSeconds = 0.25;
// How long the quit waits for the disk before it asks.
inline constexpr double kLongestSavingSeconds = 10;

// Waits for everything that SavedFiles holds. None once it is all on disk; else, where the player chose to
// quit without saving, the line that says what is lost.
std::optional<std::string> SaveAtQuit(const QuitHost& host);

}  // namespace kelvor
