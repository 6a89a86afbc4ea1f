/*
 * Sets up an app's core services and drives them frame by frame, from input through starts, fixed
 * steps, updates and timers to animation and destruction. Pause, focus and quit reach the running
 * components through Broadcast, which closes like a frame. RunFrame, Broadcast and Unload first
 * make this engine's registry current, because Use<T>() looks there. Service and app hooks run
 * guarded, so one that throws does not keep the next from running.
 */
#include "platform/engine/host/engine.h"

#include <algorithm>

#include "platform/engine/core/log.h"
#include "platform/engine/host/input.h"
#include "platform/engine/host/screen.h"
#include "platform/engine/scene/lifecycle.h"
#include "platform/engine/scene/scenes.h"
#include "platform/engine/time/clock.h"
#include "platform/engine/values/random.h"

namespace kelvor {
namespace {

// After a very long frame the fixed steps skip ahead instead of catching up.
constexpr double kMostUnsteppedTime = 1;

struct Escapes {
  int count = 0;
};

void CollectComponents(const Node& node, std::vector<Ref<Component>>& found) {
  // An inactive node ends the walk for everything below it.
  if (!node.IsActiveInHierarchy()) return;
  for (const auto& component : node.Components()) found.emplace_back(component.get());
  for (int i = 0; i < node.ChildCount(); ++i) CollectComponents(node.ChildAt(i), found);
}

}  // namespace

void ReportEscapedException() noexcept {
  try {
    // Rethrows to learn the type, so this may only be called while an exception is being handled;
    // otherwise a bare throw ends the program.
    throw;
  } catch (const std::exception& exception) {
    Log::Error("Exception: {}", exception.what());
  } catch (...) {
    Log::Error("Exception of an unknown type");
  }
  try {
    ++Use<Escapes>().count;
  } catch (const std::logic_error&) {
    // On a thread without an engine there is nobody to count for.
  }
}

Engine::Engine(std::uint64_t seed, Application application) {
  // Has to come first, since Provide stores into the current registry.
  MakeCurrent();
  Log::SetFilter(LogLevel::Info);
  Provide<Escapes>();
  Provide<Application>(std::move(application));
  Provide<Random>(seed);
  Provide<Clock>();
  Provide<Input>();
  Provide<Screen>();
  Provide<Scheduler>();
  Provide<Lifecycle>();
  Provide<Scenes>();
}

Engine::~Engine() {
  // Unload makes this registry current, so the one in use before is noted here and put back at the
  // end. Clear runs in between, while destructors can still call Use.
  Registry* const previous = Registry::current_;
  Unload();
  registry_.Clear();
  Registry::current_ = previous == &registry_ ? nullptr : previous;
}

void Engine::MakeCurrent() { Registry::current_ = &registry_; }

template <class Function>
void Engine::EachService(Function function) {
  // By index, since a service can be made on first use.
  for (std::size_t i = 0; i < registry_.services_.size(); ++i)
    Guarded([&] { function(*registry_.services_[i]); });
}

template <class Function>
void Engine::Broadcast(Function function) {
  MakeCurrent();
  // Refs, since a handler may destroy or stop components further down the list; both are tested
  // right before each call.
  std::vector<Ref<Component>> components;
  for (const auto& root : Use<Scenes>().Roots()) CollectComponents(*root, components);
  for (const Ref<Component>& component : components) {
    if (component && component->IsRunning()) Guarded([&] { function(*component); });
  }
  EndFrame();
}

void Engine::RunFrame(double seconds) {
  MakeCurrent();
  Clock& clock = Use<Clock>();
  Lifecycle& lifecycle = Use<Lifecycle>();
  Input& input = Use<Input>();
  clock.Advance(seconds);

  for (const InputEvent& event : input.BeginFrame()) {
    input.Apply(event);
    EachService([&](Service& service) { service.OnInput(event); });
  }
  EachService([](Service& service) { service.Pump(); });
  lifecycle.RunStarts();
  // What is left below one step carries over to the next frame. A delta_ of 3 is cut to 1, so at
  // least 2 seconds are never stepped.
  unsteppedTime_ = std::min(unsteppedTime_ + clock.delta_, kMostUnsteppedTime);
  for (; unsteppedTime_ >= Clock::kFixedStep; unsteppedTime_ -= Clock::kFixedStep) lifecycle.RunFixedStep();
  lifecycle.RunUpdates();
  Use<Scheduler>().RunDue();
  EachService([](Service& service) { service.Animate(); });
  EndFrame();
}

void Engine::EndFrame() {
  Use<Lifecycle>().RunDestruction();
  EachService([](Service& service) { service.OnFrameEnd(); });
}

void Engine::SetPaused(bool paused) {
  // Components hear of a pause only when the state changes, while SetFocused passes on every call.
  if (std::exchange(paused_, paused) == paused) return;
  Broadcast([&](Component& component) { component.OnAppPause(paused); });
}

void Engine::SetFocused(bool focused) {
  Broadcast([&](Component& component) { component.OnAppFocus(focused); });
}

void Engine::Quit() {
  // Components hear of the quit while their scenes are open, services once these have closed.
  // ~Engine unloads again, which covers a run that ends without Quit.
  Broadcast([](Component& component) { component.OnAppQuit(); });
  Unload();
  EachService([](Service& service) { service.OnQuit(); });
}

void Engine::Unload() {
  MakeCurrent();
  Use<Scenes>().CloseAll();
  EndFrame();
}

// Asks its own registry, so it works whichever engine is current. The constructor provides
// Escapes, so the lookup finds it.
int Engine::EscapedExceptions() { return registry_.Find<Escapes>()->count; }

}  // namespace kelvor
