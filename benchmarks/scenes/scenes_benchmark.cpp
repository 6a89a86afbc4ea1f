// Frames of the shipped scenes, from input to the finished draw list.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "app/headless/headless_app.h"
#include "platform/engine/core/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/stage.h"

namespace kelvor {
namespace {

constexpr int kCells = 40;

// A guest in the lobby who has been through the tutorial.
struct Lobby {
  Lobby() {
    app.TapWhenReady("guest");
    app.Wait(2);
  }
  ~Lobby() { std::filesystem::remove_all(folder); }

  const LogCapture silence;
  const std::string folder =
      std::filesystem::temp_directory_path() / fmt::format("kelvor-benchmark-{}", getpid());
  HeadlessApp app{{.dataFolder = folder}, [] { Use<Preferences>().SetInt("sic_mundus_creatus_est", 1); }};
};

// Sixty of these a second are the idle lobby's load.
void IdleLobbyFrame(benchmark::State& state) {
  Lobby lobby;
  for (auto _ : state) {
    lobby.app.Step();
    benchmark::DoNotOptimize(Use<Stage>().Draw().vertices.data());
  }
}
BENCHMARK(IdleLobbyFrame)->Unit(benchmark::kMicrosecond);

std::vector<Vec2> FreeCells(Driver& app) {
  std::vector<Vec2> cells;
  const auto shown = app.ShownObjects();
  for (const Ref<Node>& cell : shown) {
    const auto liesOnIt = [&](const Ref<Node>& card) {
      return card->Name().starts_with("card ") &&
             Distance(card->CanvasPosition(), cell->CanvasPosition()) < 1;
    };
    if (cell->Name().starts_with("cell ") && std::isdigit(cell->Name()[5]) &&
        std::ranges::none_of(shown, liesOnIt)) {
      cells.push_back(cell->CanvasPosition());
    }
  }
  return cells;
}

// Target: 0.2 ms.
void FullBoardFrame(benchmark::State& state) {
  Lobby lobby;
  HeadlessApp& app = lobby.app;
  app.Tap("play");
  app.Until("hand 0");
  for (std::vector<Vec2> free(kCells); !free.empty(); free = FreeCells(app)) {
    app.PressAt(app.CentreOf("hand 0"));
    app.MoveTo(free.front());
    app.Release();
    app.Wait(0.1);
  }
  for (auto _ : state) {
    // So short that the last move's animations run on for the whole measurement.
    app.engine().RunFrame(1e-8);
    benchmark::DoNotOptimize(Use<Stage>().Draw().vertices.data());
  }
  state.counters["quads"] = static_cast<double>(Use<Stage>().Draw().vertices.size()) / 4;
}
BENCHMARK(FullBoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvor
