// kelvor-load: plays legal matches against a server on loopback for a while, and reports what they cost it.
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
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
double P99(std::vector<double>& trips) {
  if (trips.empty()) throw std::runtime_error("no event came back");
  std::ranges::sort(trips);
  return trips[trips.size() * 99 / 100];
}

const std::map<std::string, load::SearchShape> kShapes{{"absent", load::SearchShape::Absent},
                                                       {"missing-one", load::SearchShape::MissingOne},
                                                       {"stripes", load::SearchShape::Stripes}};

struct Options {
  std::string server = rooms::Address().ToString();
  int matches = 100;
  double seconds = 5;
  double rate = 2000;
  int serverPid = 0;
  load::SearchOptions search{.rooms = 0};
};

// The time that the process's threads have spent on a CPU, to the nanosecond, from proc(5)'s schedstat.
double ExactCpuSecondsOf(int pid) {
  double seconds = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    double nanoseconds = 0;
    std::ifstream(task.path() / "schedstat") >> nanoseconds;
    seconds += nanoseconds / 1e9;
  }
  return seconds;
}

// The matches play in short slices, alone and beside a flood of searches by turns, so that whatever else
// happens meanwhile, on this machine or in the server (which pings the idle rooms every 10 s), falls on both
// alike. A round trip belongs to the slice in which it began.
void MeasureSearches(const Options& options, const rooms::Address& address) {
  const auto shape =
      std::ranges::find(kShapes, options.search.shape, [](const auto& entry) { return entry.second; });
  load::LoadRun run(address, options.matches);
  run.Gather();
  load::SearchFlood flood(run.Loop(), address, options.search);
  flood.Gather();

  constexpr double kSlice = 0.25;
  const int slices = 2 * static_cast<int>(std::ceil(options.seconds / kSlice));
  std::vector<std::chrono::steady_clock::time_point> starts;
  load::Traffic played;
  double cpuAlone = 0, cpuBeside = 0;
  int searches = 0;
  for (int slice = 0; slice < slices; ++slice) {
    const bool searching = slice % 2 == 1;
    // As many as are due by the end of the slice at the steady rate.
    const int asked =
        searching
            ? static_cast<int>(std::lround(options.search.perSecond * kSlice * (slice / 2 + 1))) - searches
            : 0;
    const double before = options.serverPid ? ExactCpuSecondsOf(options.serverPid) : 0;
    starts.push_back(std::chrono::steady_clock::now());
    flood.Start(asked);
    load::Traffic traffic = run.Play(kSlice, options.rate);
    flood.Finish();
    searches += asked;
    (searching ? cpuBeside : cpuAlone) +=
        (options.serverPid ? ExactCpuSecondsOf(options.serverPid) : 0) - before;
    played.roundTripsMs.insert(played.roundTripsMs.end(), traffic.roundTripsMs.begin(),
                               traffic.roundTripsMs.end());
    played.raisedAt.insert(played.raisedAt.end(), traffic.raisedAt.begin(), traffic.raisedAt.end());
  }
  std::vector<double> alone, beside;
  for (std::size_t i = 0; i < played.roundTripsMs.size(); ++i) {
    const auto slice = std::ranges::upper_bound(starts, played.raisedAt[i]) - starts.begin() - 1;
    if (slice >= 0) (slice % 2 == 1 ? beside : alone).push_back(played.roundTripsMs[i]);
  }

  fmt::print("{} members in {} matches; {} idle rooms listing {} properties each, laid out as {}\n",
             2 * options.matches, options.matches, options.search.rooms,
             options.search.shape == load::SearchShape::Stripes ? 1 : options.search.properties,
             shape->first);
  fmt::print("round trip p99: {:.2f} ms alone, {:.2f} ms beside {} searches\n", P99(alone), P99(beside),
             searches);
  if (!options.serverPid) return;
  fmt::print(
      "server CPU: {:.3f} s for the searches ({:.3f} s with them, {:.3f} s without; {:.3f} s in each second "
      "of them)\n",
      cpuBeside - cpuAlone, cpuBeside, cpuAlone, (cpuBeside - cpuAlone) / (slices / 2 * kSlice));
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

  const double p99 = P99(traffic.roundTripsMs);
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
  app.add_option("--shape", options.search.shape, "How the idle rooms and the search are laid out")
      ->transform(CLI::CheckedTransformer(kShapes, CLI::ignore_case));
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
