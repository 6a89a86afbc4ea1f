// Honest matches played in short slices, alone and beside some other traffic by turns, so that whatever else
// happens meanwhile, on this machine or in the server (which pings idle connections every 10 s), falls on
// both alike.
#pragma once

#include <functional>
#include <vector>

namespace kelvor::load {

class LoadRun;

struct Half {
  std::vector<double> roundTripsMs;  // Of the events raised in these slices.
  double seconds = 0;
  double serverCpuSeconds = 0;
};

struct AloneAndBeside {
  Half alone;
  Half beside;
};

// Each slice begins with `begin(beside, n)`, where n counts the slices of that kind, and ends with `end`.
// `serverPid` 0 measures no CPU.
AloneAndBeside PlayAloneAndBeside(LoadRun& run, double seconds, double eventsPerSecond, double slice,
                                  int serverPid, const std::function<void(bool beside, int n)>& begin,
                                  const std::function<void(bool beside)>& end);

// The time that the process's threads have spent on a CPU, to the nanosecond, from proc(5)'s schedstat; 0 for
// pid 0.
double ExactCpuSecondsOf(int pid);

// Sorts the round trips. Throws std::runtime_error when there are none.
double P99(std::vector<double>& trips);

}  // namespace kelvor::load
