// Bench: the fixture for components on the real engine, in small scenes that the test builds.
#pragma once

#include <gtest/gtest.h>

#include "app/headless/driver/driver.h"
#include "platform/engine/core/log.h"
#include "support/bench/temp_folder.h"

namespace kelvor::test {

// The test fails if an exception leaves a callback, and a failed test prints the end of its log.
class Bench : public testing::Test {
 protected:
  Bench();
  ~Bench() override;

  // Builds a scene, wakes it and runs one frame, so that it has started.
  Node& Open(const Template& build, std::string name = "test_scene");

  TempFolder data;
  LogCapture log;
  Driver app;
  // Owns the test's own listeners.
  Lifetime lifetime;
  int expectedExceptions = 0;
};

void PrintEndOfLogIfFailed(const LogCapture& log);

}  // namespace kelvor::test
