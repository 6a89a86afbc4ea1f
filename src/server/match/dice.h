// The server's chance (SplitMix64): small enough for every match to have its own, and the same on every
// machine for one seed.
#pragma once

#include <cstdint>

namespace kelvor::server {

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }
  // An integer of [0, count).
  int operator()(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }

 private:
  std::uint64_t state;
};

}  // namespace kelvor::server
