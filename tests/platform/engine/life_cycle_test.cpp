/*
 * Pins down the order in which the engine wakes, starts, updates and ends objects, and what
 * becomes of pending work when its owner goes. Small components write what happens to them into a
 * trace that belongs to the test, and the test compares it with the expected order. They hold the
 * trace by reference, so it has to outlive whatever still writes to it. Time passes only when a
 * test steps or waits, which makes the order repeatable. Exceptions from callbacks are caught and
 * logged by the engine, and a test that provokes them states their number.
 */
#include <gmock/gmock.h>

#include "platform/audio/audio_output.h"
#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/scenes.h"
#include "platform/engine/time/clock.h"
#include "platform/services/http_client.h"
#include "platform/tween/tween.h"
#include "support/bench/bench.h"

namespace kelvor::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Trace = std::vector<std::string>;
using LifeCycle = Bench;

// Notes its waking, starting and ending under its name. It claims the single instance when it
// wakes, so with several of them the last to wake holds it.
struct Witness : Component, SingleInstance<Witness> {
  Witness(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}
  void Note(const std::string& what) { trace.push_back(name + " " + what); }
  void OnWake() override {
    BecomeInstance();
    Note("wakes");
  }
  void OnStart() override { Note("starts"); }
  void OnDestroy() override {
    Note("ends");
    // Runs after the note, so a test can act in the middle of the ending, even on the object
    // itself.
    CallIfSet(onEnd);
  }

  Trace& trace;
  std::string name;
  Action onEnd;
};

// Hands its callbacks on to actions that a test can set or leave empty, and serves as an owner for
// routines, tweens and delayed calls.
struct Ticker : Component {
  Action step, update;
  void OnFixedStep() override { CallIfSet(step); }
  void OnUpdate() override { CallIfSet(update); }
};

// Answers every request in the next frame.
struct EchoHttp : HttpClient {
  void Get(HttpRequest, Callback<HttpResponse> done) override { waiting.push_back(std::move(done)); }
  void Pump() override {
    // The list is emptied before the first answer, so a request made from within an answer waits
    // for the next frame and does not disturb the loop.
    for (const auto& done : std::exchange(waiting, {})) done({200});
  }
  std::vector<Callback<HttpResponse>> waiting;
};

TEST_F(LifeCycle, ASceneWakesInBuildingOrderBeforeAnyStartsAndInactiveObjectsWait) {
  Trace trace;
  Node& root = Open([&](Node& scene) {
    Node& first = scene.AddChild("first");
    // The second child gets its component before the first does. That b wakes before a shows that
    // the order is that of adding, not that of the tree.
    scene.AddChild("second").Add<Witness>(trace, "b");
    first.Add<Witness>(trace, "a");
    scene.AddChild("hidden").SetActive(false).Add<Witness>(trace, "c");
    // This one stays inactive to the end, so d must not appear in the trace at all, not even as
    // ending.
    scene.AddChild("never").SetActive(false).Add<Witness>(trace, "d");
  });
  EXPECT_THAT(std::exchange(trace, {}), ElementsAre("b wakes", "a wakes", "b starts", "a starts"));

  root.Find("hidden")->SetActive(true);
  // The name is set after the component is added, and the trace already says "copy", so an
  // instantiated object wakes only when its builder is done. Being disabled before the next frame,
  // it does not start.
  root.Instantiate([&](Node& copy) { copy.Add<Witness>(trace, "unset").name = "copy"; })
      .Require<Witness>()
      .SetEnabled(false);
  EXPECT_THAT(std::exchange(trace, {}), ElementsAre("c wakes", "copy wakes"));
  app.Step();
  EXPECT_THAT(std::exchange(trace, {}), ElementsAre("c starts"));

  // Taking itself off again while it ends frees nothing twice.
  Witness& early = root.Find("hidden")->Require<Witness>();
  early.onEnd = [&early] { early.DestroyImmediate(); };
  early.DestroyImmediate();
  Use<Scenes>().Unload("test_scene");
  app.Step();
  // Unlike the waking, the ending follows the tree: a under the first child ends before b under
  // the second. The disabled copy ends too, although it never started.
  EXPECT_THAT(trace, ElementsAre("c ends", "a ends", "b ends", "copy ends"));
  EXPECT_FALSE(Witness::instance());
}

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrder) {
  Trace trace;
  Provide<HttpClient, EchoHttp>();
  Node& root = Open([](Node&) {});
  const auto note = [&](const char* what) -> Action { return [&trace, what] { trace.emplace_back(what); }; };
  Node& doomed = root.AddChild("doomed");
  Witness& witness = doomed.Add<Witness>(trace, "it");
  // Destroy takes effect at the end of the frame, so everything attached to the object below still
  // runs once in it.
  doomed.Destroy();
  // The interval is shorter than a frame, so that it completes within the single step.
  tween::Interval(&witness, 0.01f).OnComplete(note("tween"));
  witness.Delay(0, note("delayed"));
  Ticker& ticker = doomed.Add<Ticker>();
  ticker.update = note("update");
  ticker.step = note("step");
  Use<HttpClient>().Get({}, {&witness, [&](auto) { trace.emplace_back("answer"); }});

  app.Step();
  // The object wakes as soon as the component is added, before the step. The rest is one frame:
  // web answers, starts, fixed steps, updates, delayed calls, tweens and last the destruction.
  EXPECT_THAT(
      trace, ElementsAre("it wakes", "answer", "it starts", "step", "update", "delayed", "tween", "it ends"));
}

// Counts once after the kind of wait that way selects. Any other number, such as -1, waits for
// nothing and counts at once.
Routine Count(int& counter, int way, Event<>& event, Owner owner) {
  if (way == 0) co_await Seconds(0.1f);
  if (way == 1) co_await Raised(event);
  if (way == 2) co_await Fetch("http://127.0.0.1/", 1);
  if (way == 3) co_await tween::Interval(owner, 0.1f);
  ++counter;
}

TEST_F(LifeCycle, AnUnloadedSceneRunsNothingThatWasPending) {
  Provide<HttpClient, EchoHttp>();
  // The first pass leaves the scene loaded and shows that every call really comes. Without it, the
  // zero of the second pass would prove little.
  for (const bool unload : {false, true}) {
    Event<> event;
    int calls = 0;
    Node& root = Open([](Node& scene) { scene.Add<Ticker>(); });
    Ticker& owner = root.Require<Ticker>();
    const auto count = [&calls] { ++calls; };
    tween::Scale(&owner, root, 2, 0.1f).OnComplete(count);
    Sequence(&owner).AppendInterval(0.1f).AppendCallback(count);
    owner.Delay(0.1f, count);
    event.Add(&owner, count);
    Use<HttpClient>().Get({}, {&owner, [&](auto) { ++calls; }});
    // The tween inside the routine belongs to the test and not to the scene, so it outlives the
    // unloading. It is the routine's own end that keeps it from counting.
    for (int way = 0; way < 4; ++way) owner.StartRoutine(Count(calls, way, event, &lifetime));

    const Ref<Ticker> ref = owner;
    if (unload) Use<Scenes>().Unload("test_scene");
    app.Wait(1);
    event.Raise();
    // Nine calls are the tween, the sequence, the delayed call, the event's listener and the web
    // answer, plus the four routines.
    EXPECT_EQ(calls, unload ? 0 : 9);
    if (unload) {
      // The ref notices that its object is gone and throws, where the plain reference would
      // dangle.
      EXPECT_THROW(ref->node(), std::logic_error);
    } else {
      Use<Scenes>().Unload("test_scene");
      app.Step();
    }
  }
}

TEST_F(LifeCycle, GoingInactiveDropsRoutinesButNotTweensOrDelayedCalls) {
  Node& node = Open([](Node&) {}).AddChild("node");
  Ticker& owner = node.Add<Ticker>();
  Event<> event;
  int routines = 0;
  int others = 0;
  owner.StartRoutine(Count(routines, 0, event, &owner));
  owner.Delay(0.1f, [&] { ++others; });
  tween::Interval(&owner, 0.1f).OnComplete([&] { ++others; });
  node.SetActive(false);
  // Nor does one start there, not even a routine that never waits.
  EXPECT_FALSE(owner.StartRoutine(Count(routines, -1, event, &owner)).IsRunning());
  // Longer than each of the delays of 0.1, so whatever survives falls due while the object is
  // inactive. The second wait would show a routine that was merely put off.
  app.Wait(0.2);
  node.SetActive(true);
  app.Wait(0.2);
  EXPECT_EQ(routines, 0);
  EXPECT_EQ(others, 2);
}

// Writes down updates along with the changes of pause and focus, so that the trace shows which of
// them stop the frames.
struct Watcher : Component {
  Trace& trace;
  explicit Watcher(Trace& trace) : trace(trace) {}
  void OnUpdate() override { trace.emplace_back("update"); }
  void OnAppPause(bool paused) override { trace.emplace_back(paused ? "paused" : "resumed"); }
  void OnAppFocus(bool focused) override { trace.emplace_back(focused ? "focused" : "unfocused"); }
};

TEST_F(LifeCycle, APauseStopsTheFramesAndLosingFocusDoesNot) {
  Trace trace;
  Open([&](Node& scene) { scene.Add<Watcher>(trace); });
  // Drops what opening the scene may have noted, so the trace starts with the loss of focus.
  trace.clear();
  app.engine().SetFocused(false);
  app.Step();
  app.Pause();
  // Pausing twice must give a single "paused", and the wait after it must not bring any update.
  app.Pause();
  app.Wait(0.5);
  app.Resume();
  app.Step();
  EXPECT_THAT(trace, ElementsAre("unfocused", "update", "paused", "resumed", "update"));
}

// The first two waits are over at once, so "inner" is written before StartRoutine returns. After
// destroying its own object the routine still runs on to its next wait, and there it is dropped.
Routine Inner(Trace& trace, Node& node) {
  co_await Completion([](Action done) { done(); });
  co_await Until([] { return true; });
  trace.emplace_back("inner");
  co_await NextFrame();
  node.DestroyImmediate();
  trace.push_back("destroyed " + node.Name());
  co_await NextFrame();
  trace.emplace_back("too late");
}

// Waits for Inner, which is dropped halfway, so this routine must not go on either.
Routine Outer(Trace& trace, Node& node) {
  trace.push_back(co_await Answer<std::string>([](auto done) { done("outer"); }));
  co_await Inner(trace, node);
  trace.emplace_back("too late");
}

// Takes the handle by reference, because it is assigned only after StartRoutine has returned. The
// wait for the next frame makes sure that this has happened.
Routine StopItself(Trace& trace, RoutineHandle& itself) {
  co_await NextFrame();
  itself.Stop();
  // The condition is already true, yet a stopped routine must not get past even such a wait.
  co_await Until([] { return true; });
  trace.emplace_back("after its stop");
}

TEST_F(LifeCycle, ARoutineRunsToItsFirstWaitAtOnceAndMayDestroyItsOwnObjectOrStopItself) {
  Trace trace;
  Node& root = Open([](Node&) {});
  Node& node = root.AddChild("itself");
  const RoutineHandle handle = node.Add<Ticker>().StartRoutine(Outer(trace, node));
  EXPECT_THAT(trace, ElementsAre("outer", "inner"));
  RoutineHandle stopping;
  stopping = root.Add<Ticker>().StartRoutine(StopItself(trace, stopping));
  app.Wait(0.2);
  EXPECT_THAT(trace, ElementsAre("outer", "inner", "destroyed itself"));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_FALSE(stopping.IsRunning());
}

// Refers to the caller's wait, which therefore has to live until the routine is through.
Routine Resumed(Trace& trace, Wait& wait) {
  trace.emplace_back("begun");
  co_await wait;
  trace.emplace_back("resumed");
}

TEST_F(LifeCycle, DelayedCallsComeInALaterFrameInDueOrderAndAFailingConditionIsAskedNoMore) {
  Trace trace;
  Ticker& ticker = Open([](Node& scene) { scene.Add<Ticker>(); }).Require<Ticker>();
  NextFrame next;
  ticker.update = [&, started = false]() mutable {
    // The flag makes only the first update start the routine. Its wait begins in the middle of a
    // frame and must not end within the same one.
    if (!std::exchange(started, true)) ticker.StartRoutine(Resumed(trace, next));
  };
  app.Step();
  EXPECT_THAT(std::exchange(trace, {}), ElementsAre("begun"));
  app.Step();
  EXPECT_THAT(std::exchange(trace, {}), ElementsAre("resumed"));

  // All fall due in one long frame.
  std::vector<float> calls;
  // Added out of order on purpose, so the order of the calls shows whether they are sorted by due
  // time.
  for (const float due : {0.3f, 0.1f, 0.2f}) ticker.Delay(due, [&calls, due] { calls.push_back(due); });
  Use<Clock>().SetTimeScale(30);
  app.Step();
  Use<Clock>().SetTimeScale(1);
  EXPECT_THAT(calls, ElementsAre(0.1f, 0.2f, 0.3f));

  int asked = 0;
  Until failing([&asked] {
    // The first question comes when the wait begins, the second in the next frame, and that one
    // throws. A count of 2 after twelve or so frames means that it was dropped.
    if (asked++ > 0) throw std::runtime_error("from a condition");
    return false;
  });
  ticker.StartRoutine(Resumed(trace, failing));
  app.Wait(0.2);
  EXPECT_EQ(asked, 2);
  expectedExceptions = 1;
}

Routine Throw() {
  co_await NextFrame();
  throw std::runtime_error("from a routine");
}

// Passes the exception through a second routine. It must still be logged once and not once for
// each routine.
Routine AwaitThrow() { co_await Throw(); }

TEST_F(LifeCycle, AnExceptionCostsOnlyItsCallback) {
  Ticker& owner = Open([](Node& scene) { scene.Add<Ticker>(); }).Require<Ticker>();
  const auto fail = [] { throw std::runtime_error("from a callback"); };
  bool wentOn = false;
  owner.StartRoutine(AwaitThrow());
  owner.Delay(0, fail);
  tween::Interval(&owner, 0).OnComplete(fail);
  // Follows the failing tween in the same frame, to show that its exception does not keep the next
  // callback from running.
  tween::Interval(&owner, 0).OnComplete([&] { wentOn = true; });
  app.Step();
  EXPECT_TRUE(wentOn);
  EXPECT_EQ(log.Count("from a routine"), 1);
  // One each from the routine, the delayed call and the first tween.
  expectedExceptions = 3;
}

TEST_F(LifeCycle, ListenersMayChangeOrDestroyTheEventDuringARaise) {
  Trace trace;
  auto event = std::make_unique<Event<>>();
  ListenerId removed{};
  event->Bind(&lifetime, [&] {
    trace.emplace_back("bound");
    // A listener removed during a raise is not called any more, and one added during it waits for
    // the next raise. So the first raise writes only "bound".
    event->Remove(removed);
    event->Add(&lifetime, [&] { trace.emplace_back("added"); });
  });
  removed = event->Add(&lifetime, [&] { trace.emplace_back("removed"); });
  event->Raise();
  EXPECT_THAT(std::exchange(trace, {}), ElementsAre("bound"));

  // Set replaces the listeners that were added, but not the bound one, which runs first again. The
  // event is then destroyed in the middle of its raise, and the listener after that still has its
  // turn.
  event->Set(&lifetime, [&] { event.reset(); });
  event->Add(&lifetime, [&] { trace.emplace_back("last"); });
  event->Raise();
  EXPECT_THAT(trace, ElementsAre("bound", "last"));
}

TEST_F(LifeCycle, StaticStateBelongsToItsEngine) {
  Trace trace;
  Node& root = Open([&](Node& scene) { scene.Add<Witness>(trace, "first"); });
  {
    // A second engine becomes the current one while it lives, so the instance and the scenes of
    // the first must not show through.
    const Engine second;
    EXPECT_FALSE(Witness::instance());
    EXPECT_THAT(Use<Scenes>().LoadedNames(), IsEmpty());
  }
  // Called for its effect: from here on, static lookups answer for the bench's engine again.
  app.engine();
  EXPECT_TRUE(Witness::instance());
  // The witness writes to the trace when it ends, so it has to go before the trace does at the end
  // of the test.
  root.Require<Witness>().DestroyImmediate();
}

TEST_F(LifeCycle, OnlyPlainStateIsMadeOnFirstUseAndAMissingServiceIsNamed) {
  // Being an AppState makes this type one that Use may create by itself. Jukebox lacks that base,
  // so asking for it throws an error with its name.
  struct Tally : AppState {
    int count = 0;
  };
  struct Jukebox {
    int volume = 0;
  };
  ++Use<Tally>().count;
  EXPECT_EQ(Use<Tally>().count, 1);
  EXPECT_THAT([] { Use<Jukebox>(); }, ThrowsMessage<std::logic_error>(HasSubstr("Jukebox")));

  // A new engine has no services of its own, so the audio output has to be reported as missing
  // here.
  const Engine bare;
  EXPECT_THAT([] { Use<AudioOutput>(); }, ThrowsMessage<std::logic_error>(HasSubstr("AudioOutput")));
}

TEST_F(LifeCycle, AnUnusableRefNamesItsTypeAndTheObjectThatWasThere) {
  Node& root = Open([](Node& scene) { scene.AddChild("play").Add<Ticker>(); });
  const Ref<Node> play = root.Find("play");
  const Ref<Ticker> ticker = play->Get<Ticker>();
  const Ref<Ticker> unset;
  play->DestroyImmediate();
  // The step lets the engine clear away what was destroyed, so the names in the messages cannot
  // come from the objects themselves.
  app.Step();

  const auto message = [](const auto& ref) {
    try {
      // Looking through the ref is what throws. The cast marks the result as unused.
      static_cast<void>(*ref);
    } catch (const std::logic_error& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  EXPECT_THAT(message(ticker), AllOf(HasSubstr("Ref<"), HasSubstr("Ticker>"), HasSubstr("\"play\"")));
  EXPECT_THAT(message(play), AllOf(HasSubstr("Node>"), HasSubstr("\"play\"")));
  EXPECT_THAT(message(unset), AllOf(HasSubstr("Ticker>"), HasSubstr("unset")));
}

TEST_F(LifeCycle, RectanglesFollowAnchorsAndKeepTheirPlaceUnderANewParent) {
  Node& root = Open([](Node&) {});
  Node& panel = root.AddChild("panel").Stretched(40, 100, 40, 20);
  Node& corner = panel.AddChild("corner").Anchored(Anchor::TopRight).SetPivot(Anchor::TopRight).At(-10, -10);
  // The canvas reaches from -540 to 540 and from -960 to 960. Insets of 40 at the right and 100 at
  // the top put the panel's corner at 500, 860, and the offset of -10 gives 490, 850 for the
  // child's corner.
  EXPECT_EQ(corner.CanvasBounds(), (Rect{{390, 750}, {490, 850}}));
  panel.Stretched();
  // With no insets the corner moves to 540 - 10 and 960 - 10. Position is in world units, of which
  // one is 192 canvas units.
  EXPECT_EQ(corner.Position(), (Vec2{530, 950} / 192));

  Node& turned = root.AddChild("turned").At(100, 50).SetScale(2).SetRotation(30);
  corner.SetParent(turned);
  // The new parent is moved, scaled and turned, but the child stays where it was on the canvas.
  // The small tolerance allows for rounding on the way through that transformation.
  EXPECT_LT(Distance(corner.CanvasBounds().min, {430, 850}), 0.01f);
  EXPECT_LT(Distance(corner.CanvasBounds().max, {530, 950}), 0.01f);
  // A node cannot go under its own child, as that would close the tree into a ring.
  EXPECT_THROW(turned.SetParent(corner), std::logic_error);
}

}  // namespace
}  // namespace kelvor::test
