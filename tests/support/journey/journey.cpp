/*
 * Runs one headless app at a time through launch, login and quit, on a data folder and an
 * in-memory server that outlive each launch. The steps act on `app`, so a launch has to come
 * before them.
 */
#include "support/journey/journey.h"

#include "app/scenes/scenes.h"

namespace kelvor::test {

Journey::Journey() { options.dataFolder = data.Path(); }

Journey::~Journey() {
  Quit();
  PrintEndOfLogIfFailed(log);
}

void Journey::Launch(const Action& prepare) {
  Quit();
  app = std::make_unique<HeadlessApp>(options, prepare, Server().shared_from_this());
  Log::SetFilter(LogLevel::Info);
}

void Journey::LaunchToLobby(const Action& prepare) {
  Launch(prepare);
  ArriveIn(scenes::kLobby);
}

void Journey::Quit() {
  if (!app) return;
  // Quitting comes before the count is read, so an exception that escapes during shutdown fails
  // the test too.
  app->engine().Quit();
  EXPECT_EQ(app->engine().EscapedExceptions(), 0);
  app.reset();
}

server::MemoryServer& Journey::Server() {
  // The seed is read only here, so a change to the options after the first use does not reach a
  // server that already exists.
  if (!server) server = std::make_shared<server::MemoryServer>(server::MatchOptions{.seed = options.seed});
  return *server;
}

void Journey::ArriveIn(std::string_view scene, double seconds) {
  if (!app->WaitFor([&] { return app->IsLoaded(scene); }, seconds)) {
    throw std::runtime_error(std::string(scene) + " was not loaded");
  }
  app->UntilGone("loading screen");
  app->Wait(2 * Driver::kFrameSeconds);
}

void Journey::EnterAsGuest() {
  app->TapWhenReady("guest");
  app->UntilGone("login panel");
  app->Step();
}

void Journey::LogIn(const std::string& name) {
  constexpr double kUntilUnlocked = 0.5;
  app->TapWhenReady("login");
  app->Until("continue");
  app->Type(name);
  app->TapWhenReady("continue");
  app->UntilGone("login panel");
  app->Wait(kUntilUnlocked);
  // Asked once, without waiting: the pop-up has to be up by the end of the half second above.
  if (app->Shows("collect")) CollectReward();
}

void Journey::CollectReward() {
  app->TapWhenReady("collect");
  // The flight has to be seen first, since UntilGone alone could return before the chips have
  // taken off.
  app->Until("coin flight");
  app->UntilGone("coin flight");
}

}  // namespace kelvor::test
