// kelvor-load: plays legal matches against a server on loopback for a while, and reports what they cost it.
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <fstream>
#include <future>
#include <map>
#include <thread>

#include "attack.h"
#include "beside.h"
#include "echo_run.h"
#include "load_run.h"
#include "search_flood.h"
#include "server/web/file_limit.h"
#include "strangers.h"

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
  int echoMembers = 0;
  bool bareRelay = false;
  std::optional<load::AttackOptions> attack;
  std::optional<load::StrangerOptions> strangers;
};

void MeasureSearches(const Options& options, const rooms::Address& address) {
  const auto shape =
      std::ranges::find(kShapes, options.search.shape, [](const auto& entry) { return entry.second; });
  load::LoadRun run(address, options.matches);
  run.Gather();
  load::SearchFlood flood(run.Loop(), address, options.search);
  flood.Gather();

  constexpr double kSlice = 0.25;
  int searches = 0;
  load::AloneAndBeside halves = load::PlayAloneAndBeside(
      run, options.seconds, options.rate, kSlice, options.serverPid,
      [&](bool beside, int n) {
        // As many as are due by the end of the slice at the steady rate.
        const int asked =
            beside ? static_cast<int>(std::lround(options.search.perSecond * kSlice * (n + 1))) - searches
                   : 0;
        flood.Start(asked);
        searches += asked;
      },
      [&](bool) { flood.Finish(); });

  fmt::print("{} members in {} matches; {} idle rooms listing {} properties each, laid out as {}\n",
             2 * options.matches, options.matches, options.search.rooms,
             options.search.shape == load::SearchShape::Stripes ? 1 : options.search.properties,
             shape->first);
  fmt::print("round trip p99: {:.2f} ms alone, {:.2f} ms beside {} searches\n",
             load::P99(halves.alone.roundTripsMs), load::P99(halves.beside.roundTripsMs), searches);
  if (!options.serverPid) return;
  const double cpuBeside = halves.beside.serverCpuSeconds, cpuAlone = halves.alone.serverCpuSeconds;
  fmt::print(
      "server CPU: {:.3f} s for the searches ({:.3f} s with them, {:.3f} s without; {:.3f} s in each second "
      "of them)\n",
      cpuBeside - cpuAlone, cpuBeside, cpuAlone, (cpuBeside - cpuAlone) / halves.beside.seconds);
}

// Events that the rooms only pass on, for the comparison with a bare relay: what each costs the server.
void MeasureEchoes(const Options& options, const rooms::Address& address) {
  const Usage idle = UsageOf(options.serverPid);
  load::EchoRun run(address, options.echoMembers, options.bareRelay);
  run.Gather();
  const double before = load::ExactCpuSecondsOf(options.serverPid);
  load::Echoes echoes = run.Play(options.seconds, options.rate);
  const double cpu = load::ExactCpuSecondsOf(options.serverPid) - before;
  const Usage played = UsageOf(options.serverPid);

  const double p99 = load::P99(echoes.roundTripsMs);  // Sorts them too.
  const std::vector<double>& trips = echoes.roundTripsMs;
  fmt::print("{} members in rooms of two; {} events, {} back to their senders and {} to the partners\n",
             options.echoMembers, echoes.raised, echoes.backToSender, echoes.toPartner);
  fmt::print("round trip: median {:.2f} ms, p99 {:.2f} ms\n", trips[trips.size() / 2], p99);
  if (!options.serverPid) return;
  fmt::print("server memory: {:.0f} bytes a member\n",
             (played.residentBytes - idle.residentBytes) / options.echoMembers);
  fmt::print("server CPU: {:.1f} us an event, {:.2f} s in all\n", cpu * 1e6 / echoes.raised, cpu);
}

// The attacker is active only in every other half-second, so that "alone" and "beside" come from one run.
void MeasureAttack(const Options& options, const rooms::Address& address) {
  const load::AttackOptions& attackOptions = *options.attack;
  load::LoadRun run(address, options.matches);
  run.Gather();
  const double memoryBefore = UsageOf(options.serverPid).residentBytes;
  load::Attack attack(address, attackOptions);
  // The matches play on meanwhile, unmeasured, so that no turn times out and no ping goes unanswered.
  const int held = attack.Gather([&](std::chrono::milliseconds wait) {
    run.Play(std::chrono::duration<double>(wait).count(), options.rate);
  });
  attack.Take();
  double memoryMost = UsageOf(options.serverPid).residentBytes;

  constexpr double kSlice = 0.5;
  load::AttackTally tally;
  std::vector<double> welcomes, answers;
  // Heard at the end, so that a newcomer kept waiting does not keep the matches waiting too.
  std::vector<std::future<load::Newcomer>> newcomers;
  load::AloneAndBeside halves = load::PlayAloneAndBeside(
      run, options.seconds, options.rate, kSlice, options.serverPid,
      [&](bool beside, int) {
        attack.SetActive(beside);
        if (beside && attackOptions.kind == load::AttackKind::Hold)
          newcomers.push_back(std::async(std::launch::async, [&attack] { return attack.SendNewcomer(); }));
      },
      [&](bool beside) {
        attack.SetActive(false);
        memoryMost = std::max(memoryMost, UsageOf(options.serverPid).residentBytes);
        if (!beside) return;
        const load::AttackTally slice = attack.Take();
        tally.connections += slice.connections;
        tally.refused += slice.refused;
        tally.requests += slice.requests;
      });
  for (std::future<load::Newcomer>& newcomer : newcomers) {
    const load::Newcomer visit = newcomer.get();
    welcomes.push_back(visit.welcome.value_or(INFINITY));
    answers.push_back(visit.health.value_or(INFINITY));
  }

  const load::Half& alone = halves.alone;
  const load::Half& beside = halves.beside;
  static constexpr std::string_view kKinds[] = {"hold", "reconnect", "pipeline", "flood", "hoard"};
  static constexpr std::string_view kShapeNames[] = {"numbers", "keys", "text"};
  const auto perSecond = [&](std::uint64_t count) { return static_cast<double>(count) / beside.seconds; };
  std::string what = fmt::format("{} at once", attackOptions.attackers);
  if (attackOptions.kind == load::AttackKind::Hold) what = fmt::format("{} room connections held", held);
  if (attackOptions.kind == load::AttackKind::Flood)
    what = fmt::format("{} connections of {} sending {} a second each", held,
                       kShapeNames[static_cast<int>(attackOptions.message)], attackOptions.perConnection);
  if (attackOptions.kind == load::AttackKind::Hoard)
    what = fmt::format("{} rooms of {}, one member raising {} a second and the others never reading", held,
                       attackOptions.roomSize, attackOptions.perConnection);
  fmt::print("{} members in {} matches at {:.0f} events a second; attack: {}, {} from another address\n",
             2 * options.matches, options.matches, options.rate, kKinds[static_cast<int>(attackOptions.kind)],
             what);
  if (attackOptions.kind == load::AttackKind::Flood || attackOptions.kind == load::AttackKind::Hoard) {
    fmt::print("attack: {:.0f} messages sent a second; {} of its connections ended by the server\n",
               perSecond(tally.requests), tally.refused);
  } else {
    fmt::print("attack: {:.0f} connections, {:.0f} refused, {:.0f} requests answered, a second\n",
               perSecond(tally.connections), perSecond(tally.refused), perSecond(tally.requests));
  }
  if (!newcomers.empty()) {
    const auto slowest = [](const std::vector<double>& waits) {
      const double most = std::ranges::max(waits);
      return std::isinf(most) ? std::string("none within 5 s") : fmt::format("{:.0f} ms", most * 1000);
    };
    fmt::print("newcomer, the slowest of {}: welcome {}, /health {}\n", newcomers.size(), slowest(welcomes),
               slowest(answers));
  }
  std::vector<double> tripsAlone = alone.roundTripsMs, tripsBeside = beside.roundTripsMs;
  fmt::print("honest: {:.0f} events a second alone, {:.0f} beside; p99 {:.2f} ms alone, {:.2f} ms beside\n",
             static_cast<double>(tripsAlone.size()) / alone.seconds,
             static_cast<double>(tripsBeside.size()) / beside.seconds, load::P99(tripsAlone),
             load::P99(tripsBeside));
  if (!options.serverPid) return;
  fmt::print("server memory: {:.0f} MB before the attack, {:.0f} MB at most while it went on\n",
             memoryBefore / 1e6, memoryMost / 1e6);
  fmt::print("server CPU: {:.3f} s a second of attack ({:.3f} s beside it, {:.3f} s alone)\n",
             beside.serverCpuSeconds / beside.seconds - alone.serverCpuSeconds / alone.seconds,
             beside.serverCpuSeconds / beside.seconds, alone.serverCpuSeconds / alone.seconds);
}

void MeasureMeetings(const Options& options, const rooms::Address& address) {
  const load::StrangerOptions& strangers = *options.strangers;
  const load::Meetings meetings = load::MeetBesideStranger(address, strangers);
  const std::string beside =
      strangers.kind == load::StrangerKind::None ? "alone"
      : strangers.kind == load::StrangerKind::Cycle
          ? "beside a stranger who leaves each room of the match as somebody enters and makes the next"
          : fmt::format("beside a stranger who holds {} rooms of the match", strangers.held);
  fmt::print(
      "{} searchers, one every {:.2f} s, {} to an address, {}{}\n", strangers.searchers, strangers.interval,
      strangers.searchersPerAddress, beside,
      strangers.kind != load::StrangerKind::None && strangers.searchesFirst ? ", searching first" : "");
  if (strangers.searchers == 0) return;
  fmt::print("met another searcher: {} ({:.0f} %); a bot: {}; failed: {}\n", meetings.met,
             100.0 * meetings.met / strangers.searchers, meetings.bots, meetings.failed);
}

void Measure(const Options& options) {
  const auto address = rooms::Address::Parse(options.server);
  if (!address) throw std::runtime_error("--server must be HOST:PORT");
  if (options.search.rooms) return MeasureSearches(options, *address);
  if (options.echoMembers) return MeasureEchoes(options, *address);
  if (options.attack) return MeasureAttack(options, *address);
  if (options.strangers) return MeasureMeetings(options, *address);
  const Usage atStart = UsageOf(options.serverPid);
  if (options.serverPid) std::this_thread::sleep_for(kIdleWatch);
  const Usage idle = UsageOf(options.serverPid);

  load::LoadRun run(*address, options.matches);
  run.Gather();
  const Usage gathered = UsageOf(options.serverPid);
  load::Traffic traffic = run.Play(options.seconds, options.rate);
  const Usage played = UsageOf(options.serverPid);

  const double p99 = load::P99(traffic.roundTripsMs);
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
  app.add_option("--echo-members", options.echoMembers,
                 "Members in rooms of two without rules, whose events only come back to both")
      ->check(CLI::Range(2, 20'000));
  app.add_flag("--bare-relay", options.bareRelay, "With --echo-members: the server is kelvor-relay");
  load::AttackOptions attack;
  const std::map<std::string, load::AttackKind> kinds = {{"hold", load::AttackKind::Hold},
                                                         {"reconnect", load::AttackKind::Reconnect},
                                                         {"pipeline", load::AttackKind::Pipeline},
                                                         {"flood", load::AttackKind::Flood},
                                                         {"hoard", load::AttackKind::Hoard}};
  auto* kind =
      app.add_option("--attack", attack.kind,
                     "From another address, beside the matches by turns: hold as many room connections "
                     "as it may, reconnect with a bad frame, pipeline HTTP requests, flood the rooms with "
                     "messages, or fill rooms with members that never read")
          ->transform(CLI::CheckedTransformer(kinds));
  app.add_option("--attackers", attack.attackers,
                 "Reconnecting loops, pipelining connections, or flooding connections")
      ->check(CLI::Range(1, 1000));
  app.add_option("--path", attack.path, "What the pipelines ask for");
  app.add_flag("--within-limits", attack.withinLimits,
               "The attacker opens connections and asks no faster than the server lets one address");
  app.add_option("--hold", attack.hold, "The most room connections the attacker holds")
      ->check(CLI::Range(1, 100'000));
  load::StrangerOptions strangers;
  const std::map<std::string, load::StrangerKind> strangerKinds = {{"none", load::StrangerKind::None},
                                                                   {"cycle", load::StrangerKind::Cycle},
                                                                   {"hold", load::StrangerKind::Hold}};
  auto* stranger =
      app.add_option("--stranger", strangers.kind,
                     "Players search as the game does beside a stranger from another address who leaves each "
                     "room of the match as somebody enters (cycle) or holds rooms of it (hold); prints how "
                     "many met")
          ->transform(CLI::CheckedTransformer(strangerKinds));
  app.add_option("--searchers", strangers.searchers,
                 "Players who search; with none, the stranger goes on for --seconds beside the players of "
                 "the game")
      ->check(CLI::Range(0, 10'000));
  app.add_option("--version", strangers.version, "The version that the stranger and the searchers say");
  app.add_option("--interval", strangers.interval, "Seconds between one searcher's start and the next")
      ->check(CLI::Range(0.01, 60.0));
  app.add_option("--searchers-per-address", strangers.searchersPerAddress)->check(CLI::Range(1, 10'000));
  app.add_option("--held", strangers.held, "Rooms the holding stranger keeps")->check(CLI::Range(1, 1000));
  app.add_flag("--stranger-searches", strangers.searchesFirst,
               "The stranger searches before it makes each room, as the game does");
  const std::map<std::string, load::MessageShape> messages = {{"numbers", load::MessageShape::Numbers},
                                                              {"keys", load::MessageShape::Keys},
                                                              {"text", load::MessageShape::Text}};
  app.add_option("--message", attack.message, "What a flood's messages hold")
      ->transform(CLI::CheckedTransformer(messages));
  app.add_option("--per-connection", attack.perConnection,
                 "Messages a second from each flooding connection, or events from each hoarding room")
      ->check(CLI::Range(0.1, 50.0));
  app.add_option("--hoard-rooms", attack.rooms, "Rooms whose members but one never read")
      ->check(CLI::Range(1, 1000));
  app.add_option("--room-size", attack.roomSize, "Members of each hoarding room")->check(CLI::Range(2, 16));
  CLI11_PARSE(app, argc, argv);
  if (kind->count()) options.attack = attack;
  strangers.seconds = options.seconds;
  if (stranger->count()) options.strangers = strangers;

  try {
    server::RaiseFileLimit();
    Measure(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "kelvor-load: {}\n", error.what());
    return 1;
  }
}
