// A frame of 1,000 objects and 200 running tweens, from input to the finished draw list. Target: 0.3 ms.
#include <benchmark/benchmark.h>

#include "app/headless/driver/driver.h"
#include "platform/engine/scene/scenes.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/stage.h"
#include "platform/ui/text.h"

namespace kelvor {
namespace {

// Five objects: a moving button with a nine-slice face, two pictures and a label.
void AddTile(Node& root, int index) {
  Node& tile = root.AddChild("tile").At(static_cast<float>(index % 10) * 100 - 450,
                                        static_cast<float>(index / 10) * 90 - 850);
  const Button& button = tile.Add<Button>();
  tile.AddChild("face").Stretched().Add<Image>(Art("ui/rounded")).slice = 44;
  tile.AddChild("icon").Add<Image>(Art("cards/heart"));
  tile.AddChild("badge").Add<Image>(Art("ui/chip"));
  tile.AddChild("label").Add<Text>(std::to_string(index));
  tween::Rotate(&button, tile, 90, 1).SetLoops(kForever, LoopType::Yoyo);
}

void BusyFrame(benchmark::State& state) {
  Driver app(1, {.shareFolder = FindShareFolder()});
  Use<Scenes>().Open("busy", [](Node& root) {
    for (int i = 0; i < 200; ++i) AddTile(root, i);
  });
  for (auto _ : state) {
    app.Send({InputEvent::Kind::PointerMove, {10, 10}});
    benchmark::DoNotOptimize(Use<Stage>().Draw().vertices.data());
  }
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvor
