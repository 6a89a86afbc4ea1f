/*
 * Runs an engine in fixed steps of a sixtieth of a second and plays a user on it. Gestures and
 * typing become input events that go through Send, which runs a frame for each, while the waits
 * run frames until a condition holds or time is up. Targets are looked up among the objects that
 * show at that moment. Services belong to the current engine, so methods make this one current
 * before they use them.
 */
#include "app/headless/driver/driver.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "drivers/sdl/screenshot.h"
#include "drivers/sdl/sdl_fonts.h"
#include "drivers/sdl/sdl_picture_codec.h"
#include "platform/audio/audio_output.h"
#include "platform/engine/scene/scenes.h"
#include "platform/engine/time/clock.h"
#include "platform/storage/files.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/stage.h"
#include "platform/ui/text.h"

namespace kelvor {
namespace {

constexpr int kFramesPerMove = 8;

// Rounds up to whole frames: 0.11 s is 6.6 frames and becomes 7. The small deduction keeps
// floating-point noise from turning the 6 frames of 0.1 s into 7.
long FramesIn(double seconds) { return std::lround(std::ceil(seconds / Driver::kFrameSeconds - 1e-6)); }

}  // namespace

// The initialisers run in the order in which the header declares the members, and they need it:
// the fonts read the share folder before `application` is moved into the engine, and the device
// can be provided only once there is an engine.
Driver::Driver(std::uint64_t seed, Application application)
    : fonts_(std::make_shared<SdlFonts>(application.shareFolder)),
      engine_(seed, std::move(application)),
      device_(&Provide<Device, QuietDevice>()) {
  Registry::Current().Put<Fonts>(fonts_);
  Provide<PictureCodec, SdlPictureCodec>();
  Provide<AudioOutput>();
}

Driver::~Driver() = default;

Engine& Driver::engine() {
  engine_.MakeCurrent();
  return engine_;
}

void Driver::Step() {
  CallIfSet(beforeFrame);
  // Goes through engine(), since beforeFrame may have made another engine current.
  if (!engine().IsPaused()) return engine_.RunFrame(kFrameSeconds);
  Clock& clock = Use<Clock>();
  // A sixtieth of a second is no whole number of the date's units, so it is rounded to the
  // nearest.
  clock.SetDate(clock.Now() +
                std::chrono::round<Date::duration>(std::chrono::duration<double>(kFrameSeconds)));
}

void Driver::Wait(double seconds) {
  for (long frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
  engine_.MakeCurrent();
  // The condition is tested before the first frame and again after the last. For 0.05 s that makes
  // 3 frames and up to 4 tests; for 0 s, one test and no frame.
  for (long frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Until(std::string_view target, double seconds) {
  if (WaitFor([&] { return Shows(target); }, seconds)) return;
  throw std::runtime_error(fmt::format("\"{}\" did not show within {} s", target, seconds));
}

void Driver::UntilGone(std::string_view target, double seconds) {
  if (WaitFor([&] { return !Shows(target); }, seconds)) return;
  throw std::runtime_error(fmt::format("\"{}\" still shows after {} s", target, seconds));
}

void Driver::Tap(std::string_view target) {
  PressAt(CentreOf(target));
  Release();
}

void Driver::TapWhenReady(std::string_view target, double seconds) {
  Rect lastPlace;
  const auto ready = [&] {
    const Ref<Node> node = Find(target);
    // Exchanging the bounds compares this test's place with the last one's, so a target counts as
    // still only when it has not moved between two tests, a frame apart.
    if (!node || std::exchange(lastPlace, node->CanvasBounds()) != node->CanvasBounds()) return false;
    const Stage::Hit hit = Use<Stage>().HitTest(lastPlace.Centre());
    // The hit may land on a button around the target, such as when the target is its label, or on
    // something inside the target. Anything else is covering it.
    return hit.interactable && (node->IsWithin(hit.target->node()) || hit.target->node().IsWithin(*node));
  };
  if (!WaitFor(ready, seconds)) {
    throw std::runtime_error(fmt::format("\"{}\" could not be tapped within {} s", target, seconds));
  }
  Tap(target);
}

void Driver::Drag(std::string_view from, std::string_view to) {
  // Found before the press, so that a missing destination throws while the pointer is still up,
  // and a frame that shifts the layout does not change the goal.
  const Vec2 end = CentreOf(to);
  PressAt(CentreOf(from));
  MoveTo(end);
  Release();
}

void Driver::PressAt(Vec2 point) {
  pointer_ = point;
  Send({InputEvent::Kind::PointerDown, point});
}

// Like a hand, it sets off gently: what it drags is picked up close to where it was pressed.
void Driver::MoveTo(Vec2 point) {
  constexpr float kFirstStep = 16;
  const Vec2 start = std::exchange(pointer_, point);
  const float distance = Distance(start, point);
  // A move of 160 units first goes to 16 and then in eight steps of 20 to the end, nine frames in
  // all. A move of 16 or less skips the first step, which also avoids dividing by a distance of
  // zero.
  if (distance > kFirstStep) Send({InputEvent::Kind::PointerMove, Lerp(start, point, kFirstStep / distance)});
  for (int frame = 1; frame <= kFramesPerMove; ++frame) {
    Send({InputEvent::Kind::PointerMove, Lerp(start, point, static_cast<float>(frame) / kFramesPerMove)});
  }
}

void Driver::Release() { Send({InputEvent::Kind::PointerUp, pointer_}); }

void Driver::Type(std::string text) { Send({.kind = InputEvent::Kind::Text, .text = std::move(text)}); }

void Driver::Back() { Send({InputEvent::Kind::Back}); }

void Driver::Send(InputEvent event) {
  // While paused, the event is dropped rather than kept for later, but the step still moves the
  // date.
  if (!engine().IsPaused()) Use<Input>().Push(std::move(event));
  Step();
}

void Driver::Pause() { engine_.SetPaused(true); }

void Driver::Resume() { engine_.SetPaused(false); }

std::vector<Ref<Node>> Driver::ShownObjects() {
  engine_.MakeCurrent();
  return Use<Stage>().ShownObjects();
}

Ref<Node> Driver::Find(std::string_view target) {
  engine_.MakeCurrent();
  const auto found = Use<Stage>().ShownObjects([&](const Node& node) {
    if (node.Name() == target) return true;
    const Text* text = node.Get<Text>();
    return text && text->GetText() == target;
  });
  // The objects come back to front, so the last match is the topmost.
  return found.empty() ? nullptr : found.back();
}

// Use the result before the next frame, which may remove the node.
Node& Driver::Require(std::string_view target) {
  const Ref<Node> node = Find(target);
  if (!node) throw std::runtime_error(fmt::format("\"{}\" does not show", target));
  return *node;
}

Vec2 Driver::CentreOf(std::string_view target) { return Require(target).CanvasBounds().Centre(); }

std::string Driver::TextOf(std::string_view target) {
  const Text* text = Require(target).GetInChildren<Text>();
  if (!text) throw std::runtime_error(fmt::format("\"{}\" has no text", target));
  return text->GetText();
}

bool Driver::IsLoaded(std::string_view scene) {
  engine_.MakeCurrent();
  return Use<Scenes>().FindRoot(scene) != nullptr;
}

void Driver::Shot(const std::string& file) {
  engine_.MakeCurrent();
  ReplaceFile(file, Use<PictureCodec>().EncodePng(*RenderShot(Use<Stage>().Draw(), *fonts_)));
}

}  // namespace kelvor
