// Driver: an engine without a window, on a virtual clock, and a player's hands and eyes for it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/driver/quiet_device.h"
#include "platform/engine/host/engine.h"
#include "platform/engine/host/input.h"
#include "platform/engine/scene/node.h"

namespace kelvor {

class SdlFonts;

// It provides fonts, pictures, a quiet device and silent sound, and loads no scene. A target is the name or
// the whole text of the topmost object that shows; whatever cannot be done throws std::runtime_error.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  Driver(std::uint64_t seed, Application application);
  virtual ~Driver();

  // Makes it the current one, too.
  Engine& engine();
  QuietDevice& device() { return *device_; }
  // Runs before every frame, also while paused: for what lives outside the app but on its clock.
  std::function<void()> beforeFrame;

  // While the app is paused, only the date moves.
  void Step();
  void Wait(double seconds);
  void Until(std::string_view target, double seconds = 60);
  void UntilGone(std::string_view target, double seconds = 60);
  // False if the time ran out first.
  bool WaitFor(const std::function<bool()>& condition, double seconds = 60);

  // Real pointer events at the targets' centres, so whatever covers them takes them.
  void Tap(std::string_view target);
  void Drag(std::string_view from, std::string_view to);
  // Waits until the target stands still and nothing covers it, as a player would, and then taps it.
  void TapWhenReady(std::string_view target, double seconds = 60);
  // The parts of a gesture, in canvas units. Each takes a frame or a few.
  void PressAt(Vec2 point);
  void MoveTo(Vec2 point);
  void Release();

  void Type(std::string text);
  // Any other event, in a frame of its own.
  void Send(InputEvent event);
  void Back();
  void Pause();
  void Resume();

  // Back to front.
  std::vector<Ref<Node>> ShownObjects();
  Ref<Node> Find(std::string_view target);
  bool Shows(std::string_view target) { return static_cast<bool>(Find(target)); }
  Vec2 CentreOf(std::string_view target);
  // The target's own text, or else that of its first descendant with one.
  std::string TextOf(std::string_view target);
  bool IsLoaded(std::string_view scene);
  void Shot(const std::string& file);

 private:
  Node& Require(std::string_view target);

  std::shared_ptr<SdlFonts> fonts_;
  Engine engine_;
  QuietDevice* device_;
  Vec2 pointer_;
};

}  // namespace kelvor
