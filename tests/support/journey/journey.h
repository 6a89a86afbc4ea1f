// Journey: the fixture for playing the shipped scenes by pointer input.
#pragma once

#include <memory>

#include "app/headless/headless_app.h"
#include "server/memory/memory_server.h"
#include "support/bench/bench.h"

namespace kelvor::test {

// The test fails if an exception leaves a callback. Every log line is captured, whatever the app's filter.
class Journey : public testing::Test {
 protected:
  Journey();
  ~Journey() override;

  // Starts the app on the test's data folder, quitting a running one first. See HeadlessApp for `prepare`.
  void Launch(const Action& prepare = {});
  // The same, and waits until the loading screen has uncovered the lobby.
  void LaunchToLobby(const Action& prepare = {});
  void Quit();
  // Waits until the scene is loaded and the loading screen is gone.
  void ArriveIn(std::string_view scene, double seconds = 60);

  // Both begin at the login panel, which every launch opens, and end at the main menu. The first login on a
  // data folder collects its 500 chips.
  void EnterAsGuest();
  void LogIn(const std::string& name);
  // Taps the reward pop-up's button and waits until the chips are paid.
  void CollectReward();

  // The server in memory, which outlasts launches. It is made on first use with the options' seed, unless the
  // test has set `server` itself.
  server::MemoryServer& Server();

  TempFolder data;
  LogCapture log;
  LaunchOptions options;
  std::shared_ptr<server::MemoryServer> server;
  std::unique_ptr<HeadlessApp> app;
  // Owns the test's own listeners.
  Lifetime lifetime;
};

}  // namespace kelvor::test
