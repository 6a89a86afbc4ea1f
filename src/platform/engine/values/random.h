// A seeded generator (SplitMix64) that gives the same draws on every machine. The app's is Use<Random>().
#pragma once

#include <cstdint>

namespace kelvor {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
  }

  // From `low` up to but not including `high`; `low` when that range is empty.
  int Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
  }

  float Between(float low, float high) {
    return low + (high - low) * (static_cast<float>(Next() >> 40) * 0x1p-24f);
  }

  // A random element of a list that is not empty.
  template <class List>
  const auto& Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
  }

 private:
  std::uint64_t state_;
};

}  // namespace kelvor
