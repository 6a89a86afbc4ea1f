/*
 * Tries out small scene components one at a time: vibration, message box, settings panel, avatar
 * ring, background, button feedback and the rating prompt. Each test builds a little scene by
 * hand, wires the component's public fields to the nodes it needs, and then drives it by direct
 * calls or simulated touches. Results are read from the scene, the log, the preferences or the
 * fake device. Much depends on timing, so the waits between the steps are part of what is tested.
 */
#include <gmock/gmock.h>

#include "app/scenes/cards/rules_window.h"
#include "app/theme/dialogs.h"
#include "cardkit/dialogs/basic_settings_panel.h"
#include "cardkit/feedback/vibration_system.h"
#include "cardkit/profiles/avatar_loader.h"
#include "cardkit/scene/basic_message_box.h"
#include "cardkit/scene/button_sound.h"
#include "cardkit/scene/rate_us.h"
#include "cardkit/scene/scene_guards.h"
#include "platform/engine/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/event_trigger.h"
#include "shell/settings/global_settings.h"
#include "shell/sound/clip_tables.h"
#include "support/bench/bench.h"

namespace kelvor::test {
namespace {

using testing::ElementsAre;
using Kit = Bench;
using enum VibrationSystem::DurationType;

TEST_F(Kit, VibrationsDoNotOverlapAndObeyTheSwitch) {
  const auto add = [](Node& root) { root.AddChild("vibrator").Add<VibrationSystem>(); };
  Open(add);
  // The second scene ends up without a vibrator of its own, so only one system answers the calls
  // below.
  EXPECT_EQ(Open(add).ChildCount(), 0);
  const auto system = VibrationSystem::instance();
  system->Vibrate(MEDIUM);
  app.Wait(0.1);
  // Comes 0.1 s into the 200 ms vibration and is dropped. The MINIMAL one comes at 0.25 s, after
  // its end, and is recorded as 50.
  system->Vibrate(MAX);
  app.Wait(0.15);
  system->Vibrate(MINIMAL);
  // Lets the 50 ms run out, so that only the switch can be what silences the last call.
  app.Wait(1);
  GlobalSettings::instance()->ToggleVibration();
  system->Vibrate(MAX);
  EXPECT_THAT(app.device().vibrations, ElementsAre(200, 50));
}

TEST_F(Kit, AFailingVibrationEffectFallsBack) {
  struct Android : QuietDevice {
    // Android has vibration effects from API level 26, so 27 selects that path. It fails on this
    // device, is logged once, and the plain vibration of 100 is used instead.
    int AndroidApiLevel() override { return 27; }
  };
  const Android& device = Provide<Device, Android>();
  Vibration::Vibrate(100);
  EXPECT_THAT(device.vibrations, ElementsAre(100));
  EXPECT_EQ(log.Count("ERROR: Cant call vibration effect."), 1);
}

TEST_F(Kit, AMessageBoxHiddenDuringItsShowFinishesItAndThenRewinds) {
  Node& strip = Open([](Node&) {}).AddChild("strip");
  BasicMessageBox& box = strip.Add<BasicMessageBox>();
  box.Message = strip.AddChild("text").Add<Text>("kept");
  box.SetMessage("");
  box.ShowMessage();
  // Called with no time passed since the show began. The text is still there at 0.66 s, and only
  // by 1.36 s has the strip been switched off.
  box.HideMessage();
  app.Wait(0.66);
  EXPECT_TRUE(app.Shows("kept"));
  app.Wait(0.7);
  EXPECT_FALSE(strip.IsActive());
}

TEST_F(Kit, TheBasicSettingsPanelFlipsSwitchesOpensTheRulesAndIgnoresAnEarlyTapOutside) {
  Ref<BasicSettingsPanel> panel;
  Open([&](Node& root) {
    // Inactive while its fields are filled in; LoadSettingsPanel brings it up later.
    Node& node = root.AddChild("basic").SetActive(false);
    panel = node.Add<BasicSettingsPanel>();
    panel->SoundToggle = theme::AddSwitch(node, "sound");
    panel->VibrationToggle = theme::AddSwitch(node.AddChild("row").At(0, 200), "vibration");
    panel->RulesButton = theme::MakeButton(node.AddChild("rules").At(0, -200));
    panel->RulesPanel = scenes::AddRulesWindow(root).panel.node();
    // The lambda copies panel, so it must already refer to the component.
    panel->anim = theme::AddPopAnimation(node, node, node, [panel] { panel->HandleEvent(); });
  });
  panel->LoadSettingsPanel();
  app.Wait(0.5);
  // Too early to count: the sound switch can still be tapped afterwards. The same call after a
  // further half second closes the panel.
  panel->OnBlackBackgroundClicked();
  app.TapWhenReady("sound");
  EXPECT_FALSE(GlobalSettings::instance()->globalSettingsData.MusicOn);
  app.Wait(0.5);
  panel->OnBlackBackgroundClicked();
  app.UntilGone("basic", 1);

  panel->LoadSettingsPanel();
  app.TapWhenReady("rules");
  app.Until("PURE RUN", 1);
  app.TapWhenReady("ok");
  app.UntilGone("rules panel", 1);
}

TEST_F(Kit, AnAvatarsRingCallsBackOnlyIfItRunsOut) {
  Node& root = Open([](Node& scene) {
    AvatarLoader& avatar = scene.Add<AvatarLoader>();
    avatar.loader = scene.Add<Image>();
    avatar.anim = scene.Add<Animator>();
  });
  AvatarLoader& avatar = root.Require<AvatarLoader>();
  int ends = 0;
  // Stopping at 14.9 s must cancel the callback; at 15.0 s the ring has run out and calls it.
  for (const double seconds : {14.9, 15.0}) {
    avatar.StartLoad([&] { ++ends; });
    app.Wait(seconds);
    avatar.StopLoad();
  }
  // Long enough for a callback left over from either round to show up in the count.
  app.Wait(20);
  EXPECT_EQ(ends, 1);
}

TEST_F(Kit, ARandomBackgroundIsOnePictureInTheStoredTint) {
  Use<Preferences>().SetString("BackgroundColorCode", "#ff0000");
  Node& root = Open([](Node& scene) {
    scene.Add<RandomBGGenerator>().AllPics = {Art("backgrounds/skin_1"), Art("backgrounds/skin_2")};
    for (int i = 0; i < 8; ++i) scene.AddChild("tile").Add<Image>();
  });
  // If every tile picked for itself between the two pictures, all eight would agree only about
  // once in 128 runs, so a wrong generator would rarely pass.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(root.ChildAt(i).Require<Image>().sprite->name, root.ChildAt(0).Require<Image>().sprite->name);
    EXPECT_EQ(root.ChildAt(i).Require<Image>().color, Color(1, 0, 0));
  }
}

TEST_F(Kit, AHeldButtonShrinksFromItsOwnScaleAndClicksOnRelease) {
  Node& root = Open([](Node& scene) {
    scene.AddChild("player").Add<AudioManager>();
    scene.Add<CommonUIAudioClips>().BUTTON_CLICK = {Sound("button_click")};
    theme::MakeButton(scene.AddChild("button").Sized(200, 100).SetScale(2).SetRotation(10));
  });
  Node& button = *root.Find("button");
  button.Require<ButtonSound>().punch = true;
  const AudioSource& channel = root.Find("audio channel")->Require<AudioSource>();

  // The second press comes while the first still springs back.
  app.Tap("button");
  app.PressAt({0, 0});
  // Also outlasts the click sound of the first tap, so the channel is silent until this press is
  // released.
  app.Wait(1);
  // 0.96 of the button's own scale of 2, which is 1.92. Had the press taken the half-sprung scale
  // as its base, the result would be smaller, and the button would not return to 2.
  EXPECT_FLOAT_EQ(button.Scale().x, 2 * 0.96f);
  EXPECT_FALSE(channel.IsPlaying());
  app.Release();
  EXPECT_TRUE(channel.IsPlaying());
  app.Wait(0.5);
  EXPECT_EQ(button.Scale(), Vec2(2, 2));
  EXPECT_FLOAT_EQ(button.Rotation(), 10);
}

// A locked button does nothing, but feels like a button; a trigger on it, as the lobby adds to its locked
// buttons, still hears the tap.
TEST_F(Kit, ALockedButtonGivesThePressFeedbackWithoutItsAction) {
  for (const bool withTrigger : {false, true}) {
    // The count of "Button Clicked" is for one pass, so the lines of the pass before must go.
    log.Clear();
    Node& root = Open([](Node& scene) {
      scene.AddChild("player").Add<AudioManager>();
      scene.Add<CommonUIAudioClips>().BUTTON_CLICK = {Sound("button_click")};
      theme::MakeButton(scene.AddChild("button").Sized(200, 100));
    });
    Node& node = *root.Find("button");
    Button& button = node.Require<Button>();
    button.SetInteractable(false);
    int actions = 0, heard = 0;
    // Must stay at zero: the lock stops the button's action but not the shrinking, the sound or
    // the trigger.
    button.OnClick.Set(&button, [&] { ++actions; });
    if (withTrigger) node.Add<EventTrigger>().OnPointerClick.Set(&button, [&] { ++heard; });
    const AudioSource& channel = root.Find("audio channel")->Require<AudioSource>();

    app.PressAt({0, 0});
    app.Wait(0.2);
    EXPECT_FLOAT_EQ(node.Scale().x, 0.96f);
    app.Release();
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_EQ(log.Count("Button Clicked"), 1);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(heard, withTrigger ? 1 : 0);
    app.Wait(0.5);
    EXPECT_EQ(node.Scale(), Vec2(1, 1));
    // The next pass builds the same nodes again and finds them by name, so this scene has to be
    // gone first.
    Use<Scenes>().Unload(root.Name());
    app.Wait(0.1);
  }
}

TEST_F(Kit, WhatIsNoButtonClicksWithoutShrinking) {
  Node& root = Open([](Node& scene) {
    Node& picture = scene.AddChild("picture").Sized(200, 100);
    picture.Add<Image>();
    picture.Add<ButtonSound>();
  });
  app.PressAt({0, 0});
  // The same wait after which a real button is seen at 0.96.
  app.Wait(0.2);
  EXPECT_EQ(root.Find("picture")->Scale(), Vec2(1, 1));
  app.Release();
  EXPECT_EQ(log.Count("No Button"), 1);
  EXPECT_EQ(log.Count("Button Clicked"), 1);
}

TEST_F(Kit, EveryRateAnswerGoesOnAndOnlyRatingOpensTheStore) {
  RateUs& rate = Open([](Node& scene) { scene.Add<RateUs>(); }).Require<RateUs>();
  int followUps = 0;
  const Action followUp = [&] { ++followUps; };
  // Without a follow-up the popup must still work.
  rate.ShowRateUSPopup();
  rate.ShowRateUSPopup(followUp);
  rate.OnLater(followUp);
  rate.OnLater(followUp);
  // There were two showings and two "later" answers, so only one of the two kinds is counted.
  EXPECT_EQ(Use<Preferences>().GetInt("AskedToRate"), 2);
  EXPECT_TRUE(app.device().openedUrls.empty());
  rate.OnRate(followUp);
  EXPECT_EQ(Use<Preferences>().GetInt("AlreadeRated"), 1);
  EXPECT_THAT(app.device().openedUrls, ElementsAre(rate.storePage));
  // Four calls were handed followUp: one showing, two "later" answers and the rating.
  EXPECT_EQ(followUps, 4);
}

}  // namespace
}  // namespace kelvor::test
