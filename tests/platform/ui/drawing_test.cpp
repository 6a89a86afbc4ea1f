/*
 * Checks what the interface draws by reading the stage's vertex list, four vertices to a quad,
 * rather than pixels. The scene tests set up nodes on a bench, let time pass where motion matters,
 * and compare areas, colours, quad counts or callbacks. The text tests need no scene: made-up font
 * widths go straight into the layout, so line breaks and sizes can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "platform/ui/effects/animator.h"
#include "platform/ui/effects/gradient.h"
#include "platform/ui/effects/particles.h"
#include "platform/ui/effects/shine.h"
#include "platform/ui/image.h"
#include "platform/ui/stage.h"
#include "platform/ui/text/text_layout.h"
#include "support/bench/bench.h"

namespace kelvor::test {
namespace {

using testing::ElementsAre;
using Drawing = Bench;

// A quad's area is half the cross product of its diagonals, so the sum is halved once at the end.
// Overlapping quads count twice.
float DrawnArea() {
  const std::vector<Vertex>& vertices = Use<Stage>().Draw().vertices;
  float twice = 0;
  for (std::size_t i = 0; i < vertices.size(); i += 4) {
    twice += std::abs(Affine{vertices[i + 2].position - vertices[i].position,
                             vertices[i + 3].position - vertices[i + 1].position}
                          .Determinant());
  }
  return twice / 2;
}

TEST_F(Drawing, ImagesCoverWhatTheirFillSays) {
  Image& image = Open([](Node&) {}).AddChild("image").Sized(200, 200).Add<Image>(Art("ui/rounded"));
  // A slice of 44 must not change the area. The full round image covers 0.783, just under pi/4,
  // because straight edges cut a little off the circle.
  const struct {
    FillMethod method;
    float amount, slice, radius, share;
  } cases[] = {
      {FillMethod::LeftToRight, 0.3f, 0, 0, 0.3f},          {FillMethod::TopToBottom, 0.3f, 44, 0, 0.3f},
      {FillMethod::Clockwise, 0.625f, 0, 0, 0.625f},        {FillMethod::Anticlockwise, 0.25f, 0, 0, 0.25f},
      {FillMethod::Clockwise, 1, 0, Image::kRound, 0.783f}, {FillMethod::Clockwise, 0, 0, 0, 0}};
  for (const auto& [method, amount, slice, radius, share] : cases) {
    image.fillMethod = method;
    image.fillAmount = amount;
    image.slice = slice;
    image.cornerRadius = radius;
    EXPECT_NEAR(DrawnArea() / 40000, share, 0.002f);
  }
}

TEST_F(Drawing, GroupsAndGradientsShadeTheVerticesAndAStillSceneGivesAnEqualList) {
  Node& root = Open([](Node& scene) { scene.Add<CanvasGroup>().alpha = 0.5f; });
  Node& box = root.AddChild("box");
  box.Add<Image>();
  box.Add<Gradient>(kWhite, kBlack);
  const DrawList first = Use<Stage>().Draw();
  ASSERT_EQ(first.vertices.size(), 4u);
  // Half of 255 is 127.5, rounded up to 128. The alpha comes from the parent's group, the black
  // from the gradient's second colour.
  EXPECT_EQ(first.vertices[0].color, (Rgba8{0, 0, 0, 128}));
  EXPECT_EQ(first.vertices[2].color, (Rgba8{255, 255, 255, 128}));
  app.Step();
  EXPECT_EQ(Use<Stage>().Draw(), first);
  root.Require<CanvasGroup>().alpha = 0;
  EXPECT_FALSE(app.Shows("box"));
}

TEST_F(Drawing, AReplacedAnimationNeverSendsItsEndEvent) {
  Animator& animator = Open([](Node& scene) { scene.Add<Animator>(); }).Require<Animator>();
  int ends = 0;
  animator.AddState({"Forward", 0.2f});
  animator.AddState({"Backward", 0.2f, nullptr, [&] { ++ends; }});
  // The first round cuts Backward off at 0.1 of its 0.2 seconds, so it sends nothing; the second
  // triggers it again midway and still gets one end event, not two.
  for (const char* next : {"Forward", "Backward"}) {
    animator.SetTrigger("Backward");
    app.Wait(0.1);
    animator.SetTrigger(next);
    app.Wait(1);
  }
  EXPECT_EQ(ends, 1);
}

TEST_F(Drawing, ParticlesLiveTheirTimeAndAShineSweepsThenRests) {
  Node& root = Open([](Node&) {});
  const auto quads = [] { return Use<Stage>().Draw().vertices.size() / 4; };
  Particles& burst = root.AddChild("burst").Sized(100, 100).Add<Particles>();
  burst.burst = 5;
  burst.rate = 0;
  burst.lifetime = {0.5f, 0.5f};
  burst.Play();
  app.Step();
  EXPECT_EQ(quads(), 5u);
  app.Wait(0.5);
  EXPECT_EQ(quads(), 0u);
  EXPECT_TRUE(burst.IsPlaying());
  // Switched off so that it cannot add to the quads counted below.
  burst.node().SetActive(false);

  Shine& shine = root.AddChild("shine").Sized(300, 100).Add<Shine>();
  app.Wait(0.2);
  const DrawList early = Use<Stage>().Draw();
  EXPECT_EQ(early.vertices.size(), 32u);
  app.Wait(0.2);
  EXPECT_NE(Use<Stage>().Draw(), early);
  // The sweep is already 0.4 seconds old, so this ends 0.4 seconds into the rest, and the next
  // wait 0.4 seconds into a new sweep.
  app.Wait(shine.sweepSeconds);
  EXPECT_EQ(quads(), 0u);
  app.Wait(shine.pauseSeconds);
  EXPECT_EQ(quads(), 8u);
}

// Every byte is as wide as the font is big.
struct MonoFonts : Fonts {
  // Widths are per unit of font size. The ellipsis takes three bytes in UTF-8 but counts as one.
  float Width(std::string_view text, FontWeight) override {
    return static_cast<float>(text == "…" ? 1 : text.size());
  }
};

std::vector<std::string> Runs(std::string_view text, TextStyle style, Vec2 box) {
  MonoFonts fonts;
  style.size = 10;
  std::vector<std::string> runs;
  for (const auto& piece : LayOutText(text, style, box, fonts).pieces) {
    runs.push_back(fmt::format("{}:{:.0f}", piece.run->text, piece.run->size));
  }
  return runs;
}

TEST(TextLayout, WrapsShrinksAndCuts) {
  EXPECT_THAT(Runs("one two three\nx", {.wrap = true}, {80, 100}),
              ElementsAre("one two:10", "three:10", "x:10"));
  EXPECT_THAT(Runs("abcdefg", {.wrap = true}, {40, 100}), ElementsAre("abcd:10", "efg:10"));
  // Ten letters shrink to size 8, as 10 * 8 = 80 fits in 81. The next text stops shrinking at 6
  // and is cut: four letters and the ellipsis take 5 * 6 = 30 of 31.
  EXPECT_THAT(Runs("abcdefghij", {}, {81, 20}), ElementsAre("abcdefghij:8"));
  EXPECT_THAT(Runs(std::string(100000, 'w'), {}, {31, 20}), ElementsAre("wwww…:6"));
  EXPECT_THAT(Runs("a\nb\nc", {.leastScale = 1}, {80, 25}), ElementsAre("a:10", "b…:10"));
  EXPECT_THAT(Runs("", {.wrap = true}, {0, 0}), ElementsAre());
}

TEST(TextLayout, ReadsMarkupOnlyWhereAskedTo) {
  constexpr const char* kText = "a<size=20><color=red>b</color></size><i>";
  EXPECT_THAT(Runs(kText, {.markup = true}, {999, 99}), ElementsAre("a:10", "b:20", "<i>:10"));
  EXPECT_THAT(Runs(kText, {}, {999, 99}), ElementsAre(kText + std::string(":10")));
  EXPECT_EQ(Color::Parse("ffffff"), kWhite);
  EXPECT_EQ(Color::Parse("#0000"), kClear);
  EXPECT_FALSE(Color::Parse("#ff00zz"));
}

}  // namespace
}  // namespace kelvor::test
