/*
 * Drives taps, drags and typing through the bench and checks which node reacts and in what order.
 * Buttons and triggers write into one shared trace, which the tests compare or empty between
 * steps. Nodes given no position lie centred on the origin and so overlap, which leaves drawing
 * order to decide who takes a press.
 */
#include <gmock/gmock.h>

#include "platform/engine/host/screen.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/event_trigger.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/text_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "support/bench/bench.h"

namespace kelvor::test {
namespace {

using testing::ElementsAre;

class Pointer : public Bench {
 protected:
  // Repeats in a row are written once, so the trace does not depend on how many moves a drag
  // reports.
  Action Note(std::string what) {
    return [this, what] {
      if (trace.empty() || trace.back() != what) trace.push_back(what);
    };
  }
  Node& AddButton(Node& parent, const std::string& name) {
    Node& node = parent.AddChild(name);
    node.Add<Button>().OnClick.Add(&lifetime, Note(name));
    return node;
  }

  Node& root = Open([](Node&) {});
  std::vector<std::string> trace;
};

TEST_F(Pointer, TheTopmostDrawnTargetTakesThePress) {
  CanvasGroup& group = AddButton(root, "raised").Add<CanvasGroup>();
  group.node().Add<Canvas>(SortingLayer::Popup);
  AddButton(root, "under");
  Node& over = AddButton(root, "over");
  app.Tap("under");
  // Once the group lets the pointer through, the later sibling wins. Disabled, that one still
  // takes the press, so "under" hears nothing until it is scaled to zero.
  group.blocksPointer = false;
  app.Tap("under");
  over.Require<Button>().SetInteractable(false);
  app.Tap("under");
  EXPECT_THAT(trace, ElementsAre("raised", "over"));
  over.SetScale(0);
  app.Tap("under");
  EXPECT_THAT(trace, ElementsAre("raised", "over", "under"));
}

TEST_F(Pointer, UpComesBeforeClickAndClickBeforeTheEndOfADrag) {
  EventTrigger& trigger = root.AddChild("card").Sized(400, 400).Add<EventTrigger>();
  trigger.OnPointerDown.Add(&lifetime, Note("down"));
  trigger.OnBeginDrag.Add(&lifetime, Note("begin"));
  trigger.OnDrag.Add(&lifetime, Note("drag"));
  trigger.OnPointerUp.Add(&lifetime, Note("up"));
  trigger.OnPointerClick.Add(&lifetime, Note("click"));
  trigger.OnEndDrag.Add(&lifetime, Note("end"));
  // The card reaches 200 to each side, so a release at 100 is still a click and one at 400 is not.
  root.AddChild("near").At(100, 0);
  root.AddChild("far").At(400, 0);
  app.Drag("card", "near");
  EXPECT_THAT(std::exchange(trace, {}), ElementsAre("down", "begin", "drag", "up", "click", "end"));
  app.Drag("card", "far");
  EXPECT_THAT(std::exchange(trace, {}), ElementsAre("down", "begin", "drag", "up", "end"));

  // The card is destroyed amid its own event, after "begin" was noted. No later event may reach
  // it, and the trigger reference must not be used from then on.
  trigger.OnBeginDrag.Add(&lifetime, [&] { trigger.node().DestroyImmediate(); });
  app.Drag("card", "far");
  EXPECT_THAT(trace, ElementsAre("down", "begin"));
}

TEST_F(Pointer, AScrollViewClipsAndTakesDragsFromItsButtons) {
  Node& frame = root.AddChild("view").Sized(200, 200);
  ScrollView& view = frame.Add<ScrollView>();
  view.content = frame.AddChild("content");
  view.content->Add<Stack>().fitsContent = true;
  for (const char* name : {"a", "b", "c", "d"}) AddButton(*view.content, name);
  root.AddChild("above").At(0, 800);
  app.Wait(0.1);
  view.SetNormalizedPosition({0, 1});
  EXPECT_TRUE(app.Shows("a"));
  EXPECT_FALSE(app.Shows("d"));

  app.Drag("b", "above");
  app.Wait(1);
  EXPECT_EQ(view.NormalizedPosition().y, 0);
  // The frame ends at 100, so content scrolled up to 150 is clipped and must not take a press.
  app.PressAt({0, 150});
  app.Release();
  app.Tap("d");
  EXPECT_THAT(trace, ElementsAre("d"));
}

TEST_F(Pointer, ASliderFollowsThePointer) {
  Slider& slider = root.AddChild("slider").Sized(400, 40).Add<Slider>();
  slider.fill = slider.node().AddChild("fill").Stretched();
  app.PressAt({0, 0});
  // The pointer leaves the slider's height but still moves it: the fill runs from -200 to 100, 300
  // of 400.
  app.MoveTo({100, 300});
  app.Release();
  EXPECT_EQ(slider.fill->CanvasBounds(), (Rect{{-200, -20}, {100, 20}}));
}

TEST_F(Pointer, AFieldTakesWholeCharactersOnlyWhileItHasTheKeyboard) {
  TextField& field = root.Instantiate([](Node& node) {
                           node.SetName("field").Add<TextField>().label = node.AddChild("typed").Add<Text>();
                         })
                         .Require<TextField>();
  field.characterLimit = 4;
  app.Type("lost");
  app.Tap("field");
  // The literal is split because \xffe would be read as one hex escape. The bad byte becomes
  // U+FFFD, and the e with its mark counts as one character, so the limit of four is reached
  // before xyz.
  app.Type(
      "Zo\xff"
      "e\u0308xyz");
  EXPECT_EQ(field.GetText(), "Zo\uFFFDe\u0308");
  app.Send({InputEvent::Kind::Backspace});
  EXPECT_EQ(app.TextOf("field"), "Zo\uFFFD");
  field.node().SetActive(false);
  app.Step();
  EXPECT_FALSE(Use<Input>().wantsText);
}

TEST_F(Pointer, TheSafeAreaMakesRoomForABanner) {
  Node& area = root.AddChild("area");
  area.Add<SafeArea>();
  Use<Screen>().SetSafeInsets({.bottom = 140});
  // The canvas is 1080 by 1920 around the origin, so the area's bottom rises from -960 to -820.
  EXPECT_EQ(area.CanvasBounds(), (Rect{{-540, -820}, {540, 960}}));
}

}  // namespace
}  // namespace kelvor::test
