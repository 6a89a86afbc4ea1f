/*
 * Plays random input into a headless app until a span of virtual time is over, and throws at the
 * first broken rule. Run alternates spells of play with returns to the lobby. The choices are
 * drawn from the one seeded generator, so adding, removing or reordering a draw changes what a
 * given seed plays. The hook that Launch installs does the checks and counts the frames, and that
 * count is the clock that Run measures by. The server, the data folder and the chip audit outlive
 * each launch, so progress must survive restarts.
 */
#include "shake/shaker.h"

#include <fmt/core.h>

#include "app/scenes/scenes.h"
#include "platform/engine/scene/scenes.h"
#include "platform/engine/time/clock.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/stage.h"
#include "support/services/fake_ad_network.h"
#include "support/services/fake_services.h"
#include "support/table/table_player.h"

namespace kelvor::test {
namespace {

using Condition = server::MemoryServer::Condition;

constexpr int kFramesBetweenDrawings = 30;
constexpr double kSecondsToFindTheLobby = 120;
// A plain name, a blank, markup, non-ASCII letters with a byte that is not valid UTF-8 and a line
// break, and a line of wide letters that strains the layout.
constexpr const char* kTexts[] = {"Maya", " ", "<color=red><size=400>x", "Zoë 李 \xff\n",
                                  "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

}  // namespace

Shaker::Shaker(std::uint64_t seed)
    : random_(seed), server_(std::make_shared<server::MemoryServer>(server::MatchOptions{.seed = seed})) {}

Shaker::~Shaker() = default;

// The limit is tested only between spells, so a run lasts longer than asked, by up to a whole
// spell and the way back to the lobby.
void Shaker::Run(double seconds) {
  Launch();
  while (Seconds() < seconds) {
    // A calm spell plays matches to their end; a wild one interrupts everything.
    const bool calm = Chance(0.35f);
    playsWell_ = Chance(0.6f);
    // This is the share of steps that go to Rattle: one in a hundred in a calm spell, about a
    // third up to all of them in a wild one.
    const float wildness = calm ? 0.01f : random_.Between(0.3f, 1);
    const double end = Seconds() + (calm ? random_.Between(200, 500) : random_.Between(10, 120));
    while (Seconds() < end) {
      Chance(wildness) ? Rattle() : PlayOn();
      // Three waits in ten are zero. The others last up to 1.2 s, but one in fifty of them may
      // last up to 40 s, enough for slow timers to run out.
      app_->Wait(Chance(0.3f) ? 0 : random_.Between(0, Chance(0.02f) ? 40 : 1.2f));
      if (Use<Application>().quitRequested) Launch();
    }
    // When this is skipped, the next spell starts on whatever screen is open and with the services
    // as they were left.
    if (Chance(0.7f)) FindTheLobby();
  }
  FindTheLobby();
  app_->engine().Quit();
  // No further frame will call the hook, so what the quit itself did is checked here.
  AfterEachFrame();
}

// Replaces the running app, if there is one, with a new one on the same data folder and server.
// The old app is checked a last time before it goes, because a change since its last frame would
// otherwise be blamed on the new one.
void Shaker::Launch() {
  Date date = Clock().Now();
  if (app_) {
    // Without the quit it is as if the process had been killed between two frames.
    if (Chance(0.5f)) app_->engine().Quit();
    AfterEachFrame();
    // The upper bound is exclusive, so the clock moves by -2 to 29 hours: it may run backwards or
    // pass midnight. It must be read before the reset, while the old app still exists.
    date = Use<Clock>().Now() + std::chrono::hours(random_.Range(-2, 30));
    app_.reset();
  }
  // It holds the local date by reference, so it may run only while Launch does. The faults chosen
  // here belong to this launch; MendServices does not undo them.
  const auto prepare = [&] {
    Use<Clock>().SetDate(date);
    if (Chance(0.1f))
      Provide<AdNetwork, FakeAdNetwork>().loads =
          Chance(0.5f) ? FakeAdNetwork::Loads::Fail : FakeAdNetwork::Loads::Hang;
    if (Chance(0.1f)) Provide<AnalyticsService, FakeAnalytics>().delaySeconds = 100;
    if (Chance(0.15f)) {
      FakeSocialNetwork& social = Provide<SocialNetwork, FakeSocialNetwork>();
      social.delaySeconds = random_.Between(0, 5);
      social.canInitialize = Chance(0.8f);
      if (Chance(0.3f)) social.loginResult.error = "Refused";
      if (Chance(0.3f)) social.graphResult = {"{\"id\":"};
    }
  };
  app_ = std::make_unique<HeadlessApp>(LaunchOptions{.dataFolder = data_.Path(), .seed = random_.Next()},
                                       prepare, server_);
  // The app's own handler is copied into the lambda before the assignment replaces it. The check
  // runs first, so it judges the finished frame before the handler does anything for the next.
  app_->beforeFrame = [this, serve = app_->beforeFrame] {
    AfterEachFrame();
    serve();
  };
  chips_.Attach(*app_);
  ++launches_;
}

// Exceptions and chips are checked at every call. Drawing and looking through the scenes cost more
// and happen at every 30th. A scene found then is credited with all 30 frames, so the shares in
// Summary are samples.
void Shaker::AfterEachFrame() {
  if (app_->engine().EscapedExceptions() > 0) throw std::runtime_error("an exception left a callback");
  chips_.Check();
  if (++frames_ % kFramesBetweenDrawings != 0) return;
  Use<Stage>().Draw();
  const std::vector<std::string> loaded = Use<Scenes>().LoadedNames();
  // The first name is taken for the scene that stays loaded under the others, so a third name
  // means that two exchangeable scenes overlap.
  if (loaded.size() > 2) throw std::runtime_error(loaded[1] + " and " + loaded[2] + " are both loaded");
  if (loaded.size() == 2) framesByScene_[loaded[1]] += kFramesBetweenDrawings;
}

void Shaker::Rattle() {
  // The width of each band is its weight out of 200: 110 gives taps 55%, 25 gives drags 12.5%, and
  // the last two values give a restart 1%.
  const int roll = random_.Range(0, 200);
  if (roll < 110) {
    TapAnyControl();
  } else if (roll < 135) {
    DragACard(Chance(0.7f));
  } else if (roll < 160) {
    app_->PressAt(AnyPoint());
    if (Chance(0.5f)) app_->MoveTo(AnyPoint());
    // One press in ten stays down, so the next input meets a pointer that is already held.
    if (Chance(0.9f)) app_->Release();
  } else if (roll < 175) {
    app_->Back();
  } else if (roll < 183) {
    app_->Type(kTexts[random_.Range(0, std::size(kTexts))]);
  } else if (roll < 189) {
    // The values in braces are evaluated from left to right, which keeps the draws in a fixed
    // order; plain function arguments would not promise that.
    app_->Send({Chance(0.5f) ? InputEvent::Kind::Enter : InputEvent::Kind::Scroll, AnyPoint(),
                random_.Between(-3, 3)});
  } else if (roll < 193) {
    app_->Pause();
    app_->Wait(random_.Between(0, 10));
    app_->Resume();
  } else if (roll < 198) {
    BreakOrMendAService();
  } else {
    Launch();
  }
}

// Takes the first step that applies: leave an advertisement or a box, make a good move, drag a
// card, and only then look for a way into a match.
void Shaker::PlayOn() {
  // Mostly the advertisement is left running, so that it gets time to play before it is closed.
  if (app_->Shows("close ad") && Chance(0.9f)) return;
  if (TapFirstOf({"close ad", "collect", "continue", "no", "ok"})) return;
  TablePlayer player(*app_);
  if (playsWell_ && player.IsMyTurn() && player.HasAMove() && Chance(0.8f)) return player.PlayBest();
  // Outside the lobby only 3% of the steps that get this far go on to the buttons below, so a
  // match is seldom left by chance.
  if (!app_->IsLoaded(scenes::kLobby) && Chance(0.97f)) return DragACard(true);
  constexpr const char* kRoads[] = {"login", "play", "play online", "classic"};
  if (!TapFirstOf({kRoads[random_.Range(0, std::size(kRoads))]}) && Chance(0.3f)) TapAnyControl();
}

void Shaker::TapAnyControl() {
  const auto controls = Use<Stage>().ShownObjects([](const Node& node) { return node.Get<PointerTarget>(); });
  // From the front, as a player sees them, and mostly one that is not covered.
  std::vector<Ref<Node>> choices;
  for (auto control = controls.rbegin(); control != controls.rend() && control - controls.rbegin() < 24;
       ++control) {
    // Half of the candidates are dropped unseen, so the frontmost control is not always in the
    // choice. If none is left, the step does nothing.
    if (Chance(0.5f) && IsReachable(*control)) choices.push_back(*control);
  }
  if (choices.empty()) return;
  // The point is taken once, since the first of three quick taps may already remove the control.
  const Vec2 centre = random_.Pick(choices)->CanvasBounds().Centre();
  for (int taps = Chance(0.15f) ? 3 : 1; taps > 0; --taps) {
    app_->PressAt(centre);
    app_->Release();
  }
}

void Shaker::DragACard(bool letGo) {
  const auto named = [](std::string_view prefix) {
    return Use<Stage>().ShownObjects([&](const Node& node) {
      // The last character must be a digit, as in "cell 4,3". The prefix is not empty, so back()
      // has a character to read, and the cast keeps isdigit defined for bytes above 127.
      return node.Name().starts_with(prefix) && std::isdigit(static_cast<unsigned char>(node.Name().back()));
    });
  };
  const auto hands = named("hand "), cells = named("cell ");
  if (hands.empty() || cells.empty()) return;
  // The tutorial accepts only the cells beside the start cards.
  constexpr const char* kGuided[] = {"cell 4,3", "cell 3,1", "cell 2,1"};
  const Ref<Node> guided = Chance(0.3f) ? app_->Find(kGuided[random_.Range(0, 3)]) : nullptr;
  const Vec2 to =
      Chance(0.1f) ? AnyPoint() : (guided ? guided : random_.Pick(cells))->CanvasBounds().Centre();
  app_->PressAt(random_.Pick(hands)->CanvasBounds().Centre());
  app_->MoveTo(to);
  // Without the release the card stays in hand, and a later pause, restart or tap has to cope with
  // that.
  if (letGo) app_->Release();
}

void Shaker::BreakOrMendAService() {
  // Values 4 to 6 mend, so three calls in seven repair everything; until then the faults pile up.
  switch (random_.Range(0, 7)) {
    case 0:
      return server_->Kill();
    case 1:
      return server_->SetCondition(Chance(0.5f) ? Condition::Slow : Condition::Rubbish);
    case 2:
      return server_->SetDelays({}, std::chrono::seconds(random_.Range(1, 6)));
    case 3:
      app_->device().networkAvailable = false;
      return;
    default:
      return MendServices();
  }
}

// Resets the server's condition and delays and the network flag, but not the faults that Launch
// gave to the advertisements, the analytics or the social network.
void Shaker::MendServices() {
  server_->SetCondition(Condition::Healthy);
  server_->SetDelays({}, {});
  app_->device().networkAvailable = true;
}

// With the services as broken as they are: no screen may need one to be left.
void Shaker::FindTheLobby() {
  // Rattle or DragACard may have left the pointer down, which would spoil the taps below.
  app_->Release();
  // Being able to tap "classic" is the proof of a working lobby. The deadline is in virtual time
  // and holds across a relaunch inside the loop.
  for (const double end = Seconds() + kSecondsToFindTheLobby; !IsReachable(app_->Find("classic"));) {
    if (Seconds() > end) throw std::runtime_error("the screen cannot be left");
    const bool tapped =
        TapFirstOf({"close ad", "collect", "cancel", "guest", app_->IsLoaded(scenes::kLobby) ? "no" : "yes",
                    "main menu", "ok", "close", "leave store", "save", "back"});
    if (!tapped && Chance(0.2f)) app_->Back();
    app_->Wait(1);
    if (Use<Application>().quitRequested) Launch();
  }
  // Mended only after the lobby was found, so that the way back is tried with the faults in place.
  MendServices();
}

// A control counts only if a tap on its centre would hit that very node. One that is covered,
// missing or not interactable fails.
bool Shaker::IsReachable(const Ref<Node>& node) {
  if (!node) return false;
  const Stage::Hit hit = Use<Stage>().HitTest(node->CanvasBounds().Centre());
  return hit.interactable && &hit.target->node() == node.Get();
}

// The names form the outer loop, so an earlier name wins over a later one wherever the controls
// lie. At most one control is tapped, and false means that nothing was.
bool Shaker::TapFirstOf(std::initializer_list<const char*> names) {
  const auto controls = Use<Stage>().ShownObjects([](const Node& node) { return node.Get<PointerTarget>(); });
  for (const char* name : names) {
    for (const Ref<Node>& control : controls) {
      if (control->Name() != name || !IsReachable(control)) continue;
      app_->PressAt(control->CanvasBounds().Centre());
      app_->Release();
      return true;
    }
  }
  return false;
}

std::string Shaker::Summary() const {
  std::string text =
      fmt::format("{:.0f} min, {} launches, {} fees, {} wins, {} losses, {} rewards;", Seconds() / 60,
                  launches_, chips_.fees, chips_.wins, chips_.losses, chips_.rewards);
  // The division rounds down, and samples without a second scene are not counted, so the shares
  // may add up to less than 100.
  for (const auto& [scene, frames] : framesByScene_)
    text += fmt::format(" {} {}%", scene, 100 * frames / frames_);
  return text;
}

}  // namespace kelvor::test
