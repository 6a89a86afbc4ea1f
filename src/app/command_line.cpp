/*
 * Builds the command line of either program, parses it into LaunchOptions and hands those to
 * `run`. Everything from parsing to the end of `run` happens inside one try block, so that each
 * kind of failure ends as a message and an exit status.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "platform/rooms/wire/address.h"

namespace kelvor {
namespace {

// Differs from EXIT_FAILURE, so a script can tell a bad option from a failed run.
constexpr int kUsageError = 2;

std::string DefaultDataFolder() {
  // A relative XDG_DATA_HOME is ignored: "/data" gives "/data/kelvor", but "data" falls through to
  // HOME.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/kelvor";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/kelvor";
  throw std::runtime_error("There is no home folder; name a data folder with --data-dir");
}

// A CLI11 check answers with an empty string for a good value and with the complaint for a bad
// one. The characters looked for would make the address more than a host and a port, such as a
// path or a user name.
std::string CheckServerAddress(const std::string& address) {
  const auto parsed = rooms::Address::Parse(address);
  const bool valid = parsed && parsed->port != 0 && address.find_first_of("/@?# ") == std::string::npos;
  return valid ? "" : "\"" + address + "\" is not HOST:PORT";
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<int(const LaunchOptions&)>& run,
               const std::function<void(const std::string&)>& tell) {
  const bool drive = program == Program::Drive;
  const std::string name = drive ? "kelvor-drive" : "kelvor";
  CLI::App parser(drive ? "Kelvor without a window, on a virtual clock. Reads one command a line."
                        : "Kelvor, a match-3 card game.",
                  name);
  LaunchOptions options;
  std::string server;
  std::string configFile;
  parser.set_version_flag("--version", name + " " + AppVersion());
  parser.add_option("--data-dir", options.dataFolder, "Where the player's files are kept")
      ->type_name("DIR")
      ->required(drive);
  CLI::Option* serverOption =
      parser.add_option("--server", server, "A kelvor-server, in place of the built-in one")
          ->type_name("HOST:PORT")
          ->check(CheckServerAddress);
  parser.add_option("--config", configFile, "A JSON file of deployment values")->type_name("FILE");
  // The game does not know these two options, so giving it one is a usage error.
  if (drive) {
    parser.add_option("--seed", options.seed, "Seed of all chance")->type_name("N");
    parser.add_option("--speed", options.speed, "Times real time")
        ->type_name("N")
        ->check(CLI::Range(0.01, 1000.0))
        ->needs(serverOption);
  }

  try {
    parser.parse(argc, argv);
    if (!configFile.empty()) options.configuration = ReadConfiguration(configFile);
    // Set after the file is read, since that replaces the whole configuration. It stays empty
    // without --server.
    options.configuration.server = server;
    // Looked up only when needed: with --data-dir given, a missing HOME does no harm.
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    return run(options);
  } catch (const CLI::Success& request) {
    // CLI11 reports --help and --version as exceptions. Success derives from ParseError, so it has
    // to be caught first.
    return parser.exit(request);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "%s: %s (see --help)\n", name.c_str(), error.what());
    return kUsageError;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
    if (tell) tell(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace kelvor
