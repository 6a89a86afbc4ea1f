/*
 * Joins four 32-bit draws, each zero-padded to eight digits, into 32.
 */
#include "drivers/local/secret.h"

#include <fmt/core.h>

#include <random>

namespace kelvor {

std::string NewSecret() {
  std::random_device draw;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", draw(), draw(), draw(), draw());
}

}  // namespace kelvor
