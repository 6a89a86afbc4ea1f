// The kit's small helpers.
#pragma once

#include <utility>

#include "platform/engine/core/service.h"
#include "platform/engine/values/random.h"

namespace kelvor {

struct Util {
  // Each place is exchanged with one strictly below it, so no element stays where it was.
  template <class List>
  static void Shuffle(List& list) {
    for (int a = static_cast<int>(list.size()) - 1; a >= 1; --a)
      Swap(list[a], list[Use<Random>().Range(0, a)]);
  }

  template <class T>
  static void Swap(T& a, T& b) {
    std::swap(a, b);
  }
};

namespace MORLAK_KIT::ExtensionMethods {

constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
  return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

}  // namespace MORLAK_KIT::ExtensionMethods
}  // namespace kelvor
