#include "beside.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "load_run.h"

namespace kelvor::load {
namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

double ExactCpuSecondsOf(int pid) {
  if (pid == 0) return 0;
  double seconds = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    double nanoseconds = 0;
    std::ifstream(task.path() / "schedstat") >> nanoseconds;
    seconds += nanoseconds / 1e9;
  }
  return seconds;
}

// A round trip belongs to the slice in which it began.
AloneAndBeside PlayAloneAndBeside(LoadRun& run, double seconds, double eventsPerSecond, double slice,
                                  int serverPid, const std::function<void(bool beside, int n)>& begin,
                                  const std::function<void(bool beside)>& end) {
  const int slices = 2 * static_cast<int>(std::ceil(seconds / slice));
  std::vector<Clock::time_point> starts;
  Traffic played;
  AloneAndBeside halves;
  for (int n = 0; n < slices; ++n) {
    const bool beside = n % 2 == 1;
    Half& half = beside ? halves.beside : halves.alone;
    const double cpuBefore = ExactCpuSecondsOf(serverPid);
    starts.push_back(Clock::now());
    begin(beside, n / 2);
    Traffic traffic = run.Play(slice, eventsPerSecond);
    end(beside);
    half.serverCpuSeconds += ExactCpuSecondsOf(serverPid) - cpuBefore;
    half.seconds += std::chrono::duration<double>(Clock::now() - starts.back()).count();
    played.roundTripsMs.insert(played.roundTripsMs.end(), traffic.roundTripsMs.begin(),
                               traffic.roundTripsMs.end());
    played.raisedAt.insert(played.raisedAt.end(), traffic.raisedAt.begin(), traffic.raisedAt.end());
  }
  for (std::size_t i = 0; i < played.roundTripsMs.size(); ++i) {
    const auto n = std::ranges::upper_bound(starts, played.raisedAt[i]) - starts.begin() - 1;
    if (n >= 0) (n % 2 == 1 ? halves.beside : halves.alone).roundTripsMs.push_back(played.roundTripsMs[i]);
  }
  return halves;
}

double P99(std::vector<double>& trips) {
  if (trips.empty()) throw std::runtime_error("no event came back");
  std::ranges::sort(trips);
  return trips[trips.size() * 99 / 100];
}

}  // namespace kelvor::load
