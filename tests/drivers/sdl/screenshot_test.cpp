#include "drivers/sdl/screenshot.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/engine/host/application.h"

namespace kelvor {
namespace {

constexpr Rgba8 kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};
constexpr Rect kCanvas{{-540, -960}, {540, 960}};

template <class Painter>
Sprite Paint(int side, Painter colourAt) {
  auto picture = std::make_shared<Picture>();
  picture->width = picture->height = side;
  for (int i = 0; i < side * side; ++i) {
    const Rgba8 colour = colourAt(i % side, i / side);
    picture->rgba.insert(picture->rgba.end(), {colour.r, colour.g, colour.b, colour.a});
  }
  return picture;
}

class Shot : public testing::Test {
 protected:
  DrawCommand& Add(Rect rect, Rgba8 colour, Sprite picture = nullptr, float degrees = 0) {
    const int first = static_cast<int>(list.vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      list.vertices.push_back(
          {Affine::From({}, degrees, {1, 1}).Apply(rect.At(corner)), colour, {corner.x, 1 - corner.y}});
    }
    return list.commands.emplace_back(DrawCommand{picture, nullptr, 1, kCanvas, first, 4});
  }
  void Take() { shot = RenderShot(list, fonts); }
  Rgba8 At(Vec2 point) const {
    const auto* pixel =
        &shot->rgba[(static_cast<int>(480 - point.y / 2) * 540 + static_cast<int>(270 + point.x / 2)) * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
  }
  // The box around the pixels of `area` that are further from `colour` than rounding explains.
  std::optional<Rect> Unlike(Rgba8 colour, Rect area) const {
    std::optional<Rect> box;
    for (float y = area.min.y + 1; y < area.max.y; y += 2) {
      for (float x = area.min.x + 1; x < area.max.x; x += 2) {
        const Rgba8 p = At({x, y});
        if (std::max({abs(p.r - colour.r), abs(p.g - colour.g), abs(p.b - colour.b), abs(p.a - colour.a)}) <=
            5)
          continue;
        if (!box) box = Rect{{x, y}, {x, y}};
        box = Rect{{std::min(box->min.x, x), box->min.y}, {std::max(box->max.x, x), y}};
      }
    }
    return box;
  }

  SdlFonts fonts{FindShareFolder()};
  DrawList list{kCanvas.Size()};
  Sprite shot;
};

TEST_F(Shot, TranslucentNeighboursMeetWithoutSeams) {
  for (const Sprite& picture : {Sprite(), Paint(8, [](int, int) { return kWhite; })}) {
    for (const float degrees : {0.f, 17.f}) {
      list = {kCanvas.Size()};
      const std::array cuts{-500.3f, -120.5f, 33.7f, 500.9f};
      for (int i = 0; i < 9; ++i) {
        Add({{cuts[i % 3], cuts[i / 3]}, {cuts[i % 3 + 1], cuts[i / 3 + 1]}}, {255, 255, 255, 128}, picture,
            degrees);
      }
      Take();
      EXPECT_FALSE(Unlike({128, 128, 128, 255}, {{-380, -380}, {380, 380}})) << degrees << " " << picture;
    }
  }
}

TEST_F(Shot, LargeTurnedPicturesKeepTheirPlace) {
  const Sprite redOverBlue = Paint(1024, [](int, int y) { return y < 512 ? kRed : kBlue; });
  for (const float degrees : {90.f, 88.f}) {
    Add({{-1500, -1500}, {1500, 1500}}, kWhite, redOverBlue, degrees);
    Take();
    EXPECT_FALSE(Unlike(kRed, {kCanvas.min, {-50, 960}})) << degrees;
    EXPECT_FALSE(Unlike(kBlue, {{50, -960}, kCanvas.max})) << degrees;
  }
}

TEST_F(Shot, ScaledPicturesAreSmoothAndHaveNoDarkFringe) {
  Add(kCanvas, kWhite);
  Add({{-400, 100}, {400, 900}}, kWhite, Paint(8, [](int x, int) { return x < 4 ? kWhite : Rgba8{}; }));
  Add({{0, -32}, {32, 0}}, kWhite, Paint(256, [](int x, int) { return x % 8 < 2 ? kWhite : kBlack; })).scale =
      0.125f;
  Take();
  EXPECT_FALSE(Unlike(kWhite, {{-420, 80}, {420, 920}}));
  EXPECT_FALSE(Unlike({64, 64, 64, 255}, {{0, -32}, {32, 0}}));
}

TEST_F(Shot, GradientsAreClippedAndRipplesBendThem) {
  Add(kCanvas, kRed).clip = {{-100, -600}, {300, 800}};
  list.vertices[0].color = list.vertices[1].color = kBlue;
  Take();
  EXPECT_EQ(Unlike(kBlack, kCanvas), (Rect{{-99, -599}, {299, 799}}));
  EXPECT_NEAR(At({0, 480}).r, 191, 3);
  EXPECT_NEAR(At({0, 480}).b, 64, 3);

  list.ripple = {.amplitude = 20, .wavelength = 400};
  Take();
  EXPECT_EQ(At({-96, 0}), kBlack);
  EXPECT_GT(At({310, 0}).r, 100);
}

TEST_F(Shot, TextFillsItsMeasuredBoxOnTheBaseline) {
  EXPECT_LT(fonts.Width("AV", FontWeight::Bold),
            fonts.Width("A", FontWeight::Bold) + fonts.Width("V", FontWeight::Bold) - 0.02f);
  const TextRun run{"HÅVE ♥ TH", 100, FontWeight::Bold};
  const float width = fonts.Width(run.text, run.weight) * run.size;
  Add({{-400, -24}, {-400 + width, 96}}, kWhite).text = std::make_shared<TextRun>(run);
  Take();
  const Rect ink = Unlike(kBlack, kCanvas).value();
  EXPECT_NEAR(ink.min.x, -392, 4);
  EXPECT_NEAR(ink.max.x, -408 + width, 4);
  EXPECT_NEAR(ink.min.y, 0, 2);
  EXPECT_NEAR(ink.max.y, 94, 6);
}

TEST_F(Shot, OddTextStillDraws) {
  EXPECT_EQ(fonts.Width(std::string("a\0\nb", 4), FontWeight::Bold), fonts.Width("ab", FontWeight::Bold));
  for (const std::string& text : {std::string(), std::string("\xff\xc3"), std::string("\u200b"),
                                  std::string("\u0301😀漢"), std::string(20000, 'W')}) {
    Add({{-400, 0}, {400, 100}}, kWhite).text = std::make_shared<TextRun>(TextRun{text, 1e6f});
  }
  Take();
  EXPECT_TRUE(Unlike(kBlack, kCanvas));
}

}  // namespace
}  // namespace kelvor
