#include <gtest/gtest.h>

#include "drivers/sdl/window.h"

namespace kelvor {
namespace {

// A window shrinks no further than where the captions read; a desktop too small for that keeps the start
// size.
TEST(WindowSize, TheLeastSizeKeepsTheProportionsAndFitsTheDesktop) {
  const struct {
    WindowSize start;
    WindowSize least;
  } cases[] = {
      {{540, 960}, {405, 720}},
      {{1080, 1920}, {405, 720}},
      {{372, 662}, {372, 662}},
      {{500, 700}, {405, 700}},
  };
  for (const auto& [start, least] : cases) {
    EXPECT_EQ(LeastWindowSize(start), least) << start.width << " x " << start.height;
  }
}

}  // namespace
}  // namespace kelvor
