// The options of `kelvor` and `kelvor-drive`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/configuration.h"

namespace kelvor {

enum class Program { Game, Drive };

struct LaunchOptions {
  std::string dataFolder;
  // Its `server` is empty where the app is to run its own.
  Configuration configuration;
  // kelvor-drive only.
  std::uint64_t seed = 1;
  double speed = 1;
};

// The whole of a program's main: answers --help and --version, and turns a bad option, or an exception that
// leaves `run`, into one line on standard error and a failing exit status. The line of such an exception also
// goes to `tell`, if given, for a player who has no console.
int RunProgram(Program program, int argc, char** argv, const std::function<int(const LaunchOptions&)>& run,
               const std::function<void(const std::string&)>& tell = {});

}  // namespace kelvor
