#include "drivers/sdl/input_translator.h"

#include <gtest/gtest.h>

#include "platform/engine/host/engine.h"

namespace kelvor {
namespace {

TEST(InputTranslator, ASecondFingerTakesTheLetterboxedPointerOnlyWithMultiTouch) {
  for (const bool multiTouch : {false, true}) {
    Engine engine;
    Input& input = Use<Input>();
    input.multiTouchEnabled = multiTouch;
    InputTranslator translator;
    translator.SetSizes({1000, 960}, {1080, 1920});
    const auto touch = [&](Uint32 type, SDL_FingerID finger, float x) {
      translator.Translate({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = 0.25f}}, input);
      engine.RunFrame(0.01);
    };
    touch(SDL_FINGERDOWN, 1, 0.25f);
    touch(SDL_FINGERDOWN, 2, 0.75f);
    EXPECT_EQ(input.PointerCanvasPosition(), Vec2(multiTouch ? 500 : -500, 480));
    touch(SDL_FINGERUP, 1, 0.25f);
    EXPECT_EQ(input.IsPointerDown(), multiTouch);
  }
}

}  // namespace
}  // namespace kelvor
