#include <gmock/gmock.h>

#include "app/scenes/cards/rules_window.h"
#include "app/theme/dialogs.h"
#include "cardkit/dialogs/basic_settings_panel.h"
#include "cardkit/feedback/vibration_system.h"
#include "cardkit/profiles/avatar_loader.h"
#include "cardkit/scene/basic_message_box.h"
#include "cardkit/scene/scene_guards.h"
#include "platform/storage/preferences.h"
#include "shell/settings/global_settings.h"
#include "support/bench/bench.h"

namespace kelvor::test {
namespace {

using testing::ElementsAre;
using Kit = Bench;
using enum VibrationSystem::DurationType;

TEST_F(Kit, VibrationsDoNotOverlapAndObeyTheSwitch) {
  const auto add = [](Node& root) { root.AddChild("vibrator").Add<VibrationSystem>(); };
  Open(add);
  EXPECT_EQ(Open(add).ChildCount(), 0);
  const auto system = VibrationSystem::instance();
  system->Vibrate(MEDIUM);
  app.Wait(0.1);
  system->Vibrate(MAX);
  app.Wait(0.15);
  system->Vibrate(MINIMAL);
  app.Wait(1);
  GlobalSettings::instance()->ToggleVibration();
  system->Vibrate(MAX);
  EXPECT_THAT(app.device().vibrations, ElementsAre(200, 50));
}

TEST_F(Kit, AFailingVibrationEffectFallsBack) {
  struct Android : QuietDevice {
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
  box.HideMessage();
  app.Wait(0.66);
  EXPECT_TRUE(app.Shows("kept"));
  app.Wait(0.7);
  EXPECT_FALSE(strip.IsActive());
}

TEST_F(Kit, TheBasicSettingsPanelFlipsSwitchesOpensTheRulesAndIgnoresAnEarlyTapOutside) {
  Ref<BasicSettingsPanel> panel;
  Open([&](Node& root) {
    Node& node = root.AddChild("basic").SetActive(false);
    panel = node.Add<BasicSettingsPanel>();
    panel->SoundToggle = theme::AddSwitch(node, "sound");
    panel->VibrationToggle = theme::AddSwitch(node.AddChild("row").At(0, 200), "vibration");
    panel->RulesButton = theme::MakeButton(node.AddChild("rules").At(0, -200));
    panel->RulesPanel = scenes::AddRulesWindow(root).panel.node();
    panel->anim = theme::AddPopAnimation(node, node, node, [panel] { panel->HandleEvent(); });
  });
  panel->LoadSettingsPanel();
  app.Wait(0.5);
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
  for (const double seconds : {14.9, 15.0}) {
    avatar.StartLoad([&] { ++ends; });
    app.Wait(seconds);
    avatar.StopLoad();
  }
  app.Wait(20);
  EXPECT_EQ(ends, 1);
}

TEST_F(Kit, ARandomBackgroundIsOnePictureInTheStoredTint) {
  Use<Preferences>().SetString("BackgroundColorCode", "#ff0000");
  Node& root = Open([](Node& scene) {
    scene.Add<RandomBGGenerator>().AllPics = {Art("backgrounds/skin_1"), Art("backgrounds/skin_2")};
    for (int i = 0; i < 8; ++i) scene.AddChild("tile").Add<Image>();
  });
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(root.ChildAt(i).Require<Image>().sprite->name, root.ChildAt(0).Require<Image>().sprite->name);
    EXPECT_EQ(root.ChildAt(i).Require<Image>().color, Color(1, 0, 0));
  }
}

}  // namespace
}  // namespace kelvor::test
