// kelvor-load: plays legal matches against a server on loopback for a while, and reports what they cost it.
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <thread>

#include "load_run.h"
#include "search_flood.h"
#include "server/web/file_limit.h"

namespace {

using namespace kelvor;

constexpr auto kIdleWatch = std::chrono::seconds(1);

struct Usage {
  double ownSeconds = 0;
  double kernelSeconds = 0;
  double residentBytes = 0;
};

// Fields 14, 15 and 24 of proc(5)'s stat; zeros without such a process.
Usage UsageOf(int pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::vector<double> field(25);
  std::string word;
  for (std::size_t i = 1; i < field.size() && file >> word; ++i) field[i] = std::atof(word.c_str());
  const auto ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  return {field[14] / ticks, field[15] / ticks, field[24] * static_cast<double>(sysconf(_SC_PAGESIZE))};
}

double CpuSeconds(const Usage& from, const Usage& to) {
  return to.ownSeconds + to.kernelSeconds - from.ownSeconds - from.kernelSeconds;
}

// Sorts the round trips.
double P99(load::Traffic& traffic) {
  std::vector<double>& trips = traffic.roundTripsMs;
  if (trips.empty()) throw std::runtime_error("no event came back");
  std::ranges::sort(trips);
  return trips[trips.size() * 99 / 100];
}

struct Options {
  std::string server = rooms::Address().ToString();
  int matches = 100;
  double seconds = 5;
  double rate = 2000;
  int serverPid = 0;
  load::SearchOptions search{.rooms = 0};
};

// The matches play alone, then beside a flood of searches, each time for `seconds`. The two begin 10 s apart,
// as the server pings a quiet connection every 10 s, so that it pings the idle rooms as often in both.
void MeasureSearches(const Options& options, const rooms::Address& address) {
  load::LoadRun run(address, options.matches);
  run.Gather();
  load::SearchFlood flood(run.Loop(), address, options.search);
  flood.Gather();

  constexpr double kPingInterval = 10;
  const int searches = static_cast<int>(options.search.perSecond * options.seconds);
  const Usage atStart = UsageOf(options.serverPid);
  load::Traffic alone = run.Play(options.seconds, options.rate);
  const Usage afterAlone = UsageOf(options.serverPid);
  if (options.seconds < kPingInterval) run.Play(kPingInterval - options.seconds, options.rate);
  const Usage beforeBeside = UsageOf(options.serverPid);
  flood.Start(searches);
  load::Traffic beside = run.Play(options.seconds, options.rate);
  flood.Finish();
  const Usage afterBeside = UsageOf(options.serverPid);

  fmt::print("{} members in {} matches; {} idle rooms listing {} properties each\n", 2 * options.matches,
             options.matches, options.search.rooms, options.search.properties);
  fmt::print("round trip p99: {:.2f} ms alone, {:.2f} ms beside {} searches\n", P99(alone), P99(beside),
             searches);
  if (!options.serverPid) return;
  const double with = CpuSeconds(beforeBeside, afterBeside), without = CpuSeconds(atStart, afterAlone);
  fmt::print("server CPU: {:.2f} s for the searches ({:.2f} s with them, {:.2f} s without)\n", with - without,
             with, without);
}

void Measure(const Options& options) {
  const auto address = rooms::Address::Parse(options.server);
  if (!address) throw std::runtime_error("--server must be HOST:PORT");
  if (options.search.rooms) return MeasureSearches(options, *address);
  const Usage atStart = UsageOf(options.serverPid);
  if (options.serverPid) std::this_thread::sleep_for(kIdleWatch);
  const Usage idle = UsageOf(options.serverPid);

  load::LoadRun run(*address, options.matches);
  run.Gather();
  const Usage gathered = UsageOf(options.serverPid);
  load::Traffic traffic = run.Play(options.seconds, options.rate);
  const Usage played = UsageOf(options.serverPid);

  const double p99 = P99(traffic);
  const std::vector<double>& trips = traffic.roundTripsMs;
  const int members = 2 * options.matches;
  fmt::print("{} members in {} matches, {} played to the end, {:.0f} events a second\n", members,
             options.matches, traffic.matchesEnded, static_cast<double>(trips.size()) / options.seconds);
  fmt::print("round trip: median {:.2f} ms, p99 {:.2f} ms\n", trips[trips.size() / 2], p99);
  if (!options.serverPid) return;
  fmt::print("server memory: {:.0f} bytes a member\n", (played.residentBytes - idle.residentBytes) / members);
  fmt::print("server CPU: {:.2f} s own, {:.2f} s kernel; {:.2f} s in an idle second\n",
             played.ownSeconds - gathered.ownSeconds, played.kernelSeconds - gathered.kernelSeconds,
             CpuSeconds(atStart, idle));
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Plays legal matches against a kelvor-server on loopback.", "kelvor-load");
  app.option_defaults()->always_capture_default();
  app.add_option("--server", options.server)->type_name("HOST:PORT");
  app.add_option("--matches", options.matches, "Matches at once")->check(CLI::Range(1, 10'000));
  app.add_option("--seconds", options.seconds, "How long to play")->check(CLI::Range(0.1, 600.0));
  app.add_option("--rate", options.rate, "Events raised a second; at most 50 for each match")
      ->check(CLI::Range(1.0, 100'000.0));
  app.add_option("--server-pid", options.serverPid, "Also report this process's memory and CPU time");
  app.add_option("--idle-rooms", options.search.rooms,
                 "Rooms held by idle connections; then the matches play alone and beside searches")
      ->check(CLI::Range(0, 18'000));
  app.add_option("--listed", options.search.properties, "Properties each idle room lists")
      ->check(CLI::Range(1, 31));
  app.add_option("--searches", options.search.perSecond, "Searches a second among the idle rooms")
      ->check(CLI::Range(1.0, 50.0));
  CLI11_PARSE(app, argc, argv);

  try {
    server::RaiseFileLimit();
    Measure(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "kelvor-load: {}\n", error.what());
    return 1;
  }
}
