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

TEST(InputTranslator, TheMouseIsThePointerAndEscapeOrTheDevicesBackKeyIsTheBackKey) {
  Engine engine;
  Input& input = Use<Input>();
  InputTranslator translator;
  translator.SetSizes({540, 960}, {1080, 1920});
  const auto key = [&](SDL_Keycode code, Uint8 repeat = 0) {
    translator.Translate({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}}, input);
    engine.RunFrame(0.01);
    return input.BackPressed();
  };
  EXPECT_TRUE(key(SDLK_ESCAPE));
  EXPECT_TRUE(key(SDLK_AC_BACK));
  EXPECT_FALSE(key(SDLK_ESCAPE, 1));
  EXPECT_FALSE(key(SDLK_a));

  translator.Translate(
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 405, .y = 240}}, input);
  engine.RunFrame(0.01);
  EXPECT_TRUE(input.IsPointerDown());
  EXPECT_EQ(input.PointerCanvasPosition(), Vec2(270, 480));
  translator.Translate({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 135, .y = 720}},
                       input);
  engine.RunFrame(0.01);
  EXPECT_FALSE(input.IsPointerDown());
  EXPECT_EQ(input.PointerCanvasPosition(), Vec2(-270, -480));
}

}  // namespace
}  // namespace kelvor
