// kelvor-server: rooms, matches and pictures on one port. See docs/server.md.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "server/web/file_limit.h"
#include "server/web/web_server.h"

namespace {

using namespace kelvor;

constexpr double kMaxSeconds = 24 * 60 * 60;

// Adds an option given in seconds, fractions included, that writes to `time`. The present value is
// shown as the default, so it must be set before this call: 2500 ms appears as 2.5. `time` is kept
// by reference and must outlive the parsing.
void AddSeconds(CLI::App& app, const char* name, server::Time& time, const char* help) {
  using Seconds = std::chrono::duration<double>;
  const auto set = [&time, name](double seconds) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(seconds >= 0 && seconds <= kMaxSeconds)) throw CLI::ValidationError(name, "must be 0 to 86400");
    time = std::chrono::round<server::Time>(Seconds(seconds));
  };
  app.add_option_function<double>(name, set, help)
      ->type_name("SECONDS")
      ->default_str(CLI::detail::to_string(Seconds(time).count()));
}

}  // namespace

// Fills the options with defaults, lets the command line overwrite them, then runs the server.
// Exceptions from setting up or running it are printed and give exit status 1. The options are
// declared before the app because its callbacks refer to them.
int main(int argc, char** argv) {
  std::random_device entropy;
  // Two 32-bit draws fill the 64-bit seed. The first is widened before the shift, which would
  // otherwise push all its bits out. Without --seed, each start therefore deals differently.
  server::ServerOptions options{.listen = rooms::Address(),
                                .folders = {.faces = server::InstalledFacesFolder()},
                                .match = {.seed = std::uint64_t{entropy()} << 32 | entropy()}};
  const auto setListen = [&](const std::string& text) {
    const auto address = rooms::Address::Parse(text);
    if (!address) throw CLI::ValidationError("--listen", "must be HOST:PORT");
    options.listen = *address;
  };

  CLI::App app("Kelvor's server: rooms, matches and pictures on one port.", "kelvor-server");
  app.set_version_flag("--version", "kelvor-server " KELVOR_VERSION);
  app.add_option_function<std::string>("--listen", setListen, "Where to listen; port 0 picks a free one")
      ->type_name("HOST:PORT")
      ->default_str(options.listen.ToString());
  // The check applies only when the option is given; left out, the folder stays empty and there
  // are no records.
  app.add_option("--records", options.folders.records, "Holds features.json, config.json and settings.json")
      ->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.match.seed, "Makes the deals and the bots' choices repeatable");
  app.add_option("--connections-per-address", options.connectionsPerAddress,
                 "Room connections that one address may hold, for players behind a shared one")
      ->type_name("N")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  // A smaller number makes larger groups: 24 puts 256 addresses into one, and 0 puts all of IPv4
  // together.
  app.add_option("--ipv4-group", options.groups.v4,
                 "Leading bits of an IPv4 address that make the group whose connections share its limits")
      ->type_name("BITS")
      ->check(CLI::Range(0, 32))
      ->capture_default_str();
  app.add_option("--ipv6-group", options.groups.v6,
                 "Leading bits of an IPv6 address that make the group whose connections share its limits")
      ->type_name("BITS")
      ->check(CLI::Range(0, 128))
      ->capture_default_str();
  AddSeconds(app, "--bot-delay", options.match.botDelay, "How long a bot thinks");
  AddSeconds(app, "--turn-timeout", options.match.turnTimeout, "How long a member's turn may last");
  // Returns from main on a bad option, and also after --help or --version, so nothing below runs
  // then.
  CLI11_PARSE(app, argc, argv);

  try {
    server::RaiseFileLimit();
    server::WebServer web(options);
    web.StopOnSignals();
    // Asks the server and not the options, which still say 0 when the system picked the port.
    std::printf("listening on %s\n", web.Address().ToString().c_str());
    // Output to a pipe or file is buffered, and without this a program waiting for the line might
    // not see it while Run goes on.
    std::fflush(stdout);
    web.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kelvor-server: %s\n", error.what());
    return 1;
  }
}
