/*
 * Sets up the engine with its data in a temporary folder, opens scenes for the tests, and on the
 * way out checks for escaped exceptions and prints the log of a failed test.
 */
#include "support/bench/bench.h"

#include <cstdio>

#include "platform/engine/scene/scenes.h"
#include "platform/services/push_messaging.h"
#include "platform/services/remote_settings.h"

namespace kelvor::test {

Bench::Bench() : app(1, {.dataFolder = data.Path(), .shareFolder = FindShareFolder()}) {
  // The two outside services that need no double. A test provides the others that its components use.
  Provide<PushMessaging>();
  Provide<RemoteSettings>();
}

Bench::~Bench() {
  // Comes before the printing, so that a failure found here prints the log too.
  EXPECT_EQ(app.engine().EscapedExceptions(), expectedExceptions);
  PrintEndOfLogIfFailed(log);
}

Node& Bench::Open(const Template& build, std::string name) {
  Node& root = Use<Scenes>().Open(std::move(name), build);
  // Opening only builds and wakes the scene; this frame starts it.
  app.Step();
  return root;
}

void PrintEndOfLogIfFailed(const LogCapture& log) {
  if (!testing::Test::HasFailure()) return;
  constexpr std::size_t kLines = 30;
  const std::vector<std::string> lines = log.Lines();
  // The min keeps the unsigned subtraction from wrapping: 100 lines start at 70, 12 lines at 0.
  for (std::size_t i = lines.size() - std::min(lines.size(), kLines); i < lines.size(); ++i) {
    std::printf("  log: %s\n", lines[i].c_str());
  }
  for (const std::string& error : log.Lines(LogLevel::Error)) std::printf("  error: %s\n", error.c_str());
}

}  // namespace kelvor::test
