// kelvor-shake: seeded random play over the shipped scenes. The same seed gives the same run.
#include <CLI/CLI.hpp>

#include "platform/engine/core/log.h"
#include "shake/shaker.h"

namespace kelvor::test {
namespace {

// A long run can log a great many errors; the last ones lie nearest to the failure.
constexpr std::size_t kErrorsToPrint = 8;

bool Shake(std::uint64_t seed, double minutes) {
  // Both objects stand outside the try block because the handler still reads the captured errors,
  // the time and the app.
  const LogCapture log;
  Shaker shaker(seed);
  try {
    shaker.Run(minutes * 60);
    fmt::print("seed {} passed: {}\n", seed, shaker.Summary());
    return true;
  } catch (const std::exception& failure) {
    const std::string shot = fmt::format("shake-{}.png", seed);
    fmt::print("seed {} FAILED after {:.2f} s: {} (see {})\n", seed, shaker.Seconds(), failure.what(), shot);
    const std::vector<std::string> errors = log.Lines(LogLevel::Error);
    // With 20 errors this starts at 12, with 3 at 0. The min keeps the unsigned subtraction from
    // wrapping.
    for (std::size_t i = errors.size() - std::min(errors.size(), kErrorsToPrint); i < errors.size(); ++i) {
      fmt::print("  {}\n", errors[i]);
    }
    // There is no app when the exception came while a new one was being built.
    if (shaker.App()) shaker.App()->Shot(shot);
    return false;
  }
}

}  // namespace
}  // namespace kelvor::test

int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  int runs = 1;
  double minutes = 30;
  CLI::App parser("Random play over Kelvor's scenes.");
  parser.add_option("--seed", seed, "The first run's seed; each further run takes the next");
  parser.add_option("--runs", runs, "How many runs");
  parser.add_option("--minutes", minutes, "The least virtual time of a run");
  CLI11_PARSE(parser, argc, argv);

  bool passed = true;
  for (int run = 0; run < runs; ++run) {
    // The &= does not short-circuit, so a failed seed does not stop the later ones. Seed 5 with 3
    // runs plays 5, 6 and 7.
    passed &= kelvor::test::Shake(seed + run, minutes);
    std::fflush(stdout);
  }
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
