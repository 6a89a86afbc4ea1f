/*
 * Checks the shell's settings, sounds, toast and debug log, each on a fresh bench. The settings
 * tests compare the text of the files as well as the loaded records, because a record may wait in
 * memory while the disk still holds the old one. They also tell apart a file that is damaged,
 * which is moved away, and one that merely cannot be read now, which must stay. The other tests
 * open a small scene and watch what it shows, plays or logs.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/storage/files.h"
#include "shell/debug/durv_prerequisite.h"
#include "shell/debug/xebug.h"
#include "shell/settings/global_settings.h"
#include "shell/settings/player_settings.h"
#include "shell/sound/audio_manager.h"
#include "shell/ui/toast_notification.h"
#include "support/bench/bench.h"
#include "support/bench/other_users_file.h"

namespace kelvor::test {
namespace {

using MORLAK_KIT::PlayerSettings;
using Shell = Bench;

TEST_F(Shell, SwitchesStartOnAndADamagedFileIsSetAside) {
  const std::string file = data / "GlobalSettingsData.settings";
  // JSON cut off in the middle of a value, as an interrupted write would leave it.
  ReplaceFile(file, "{\"MusicOn\":fal");
  EXPECT_THROW(PlayerSettings::Load<GlobalSettingsData>("GlobalSettingsData"), JsonError);
  // Loading puts the damaged file aside and starts with all switches on; the toggle then saves, so
  // only SFXOn is false below.
  GlobalSettings::instance()->ToggleSFX();
  EXPECT_EQ(ReadFile(file), R"({"MusicOn":true,"SFXOn":false,"VibrationOn":true})");
  EXPECT_EQ(ReadFile(file + ".damaged"), "{\"MusicOn\":fal");

  // Valid JSON without the fields is not damage: the missing switch reads as off, not as the
  // starting value on. A new GlobalSettings is built because the shared instance has already
  // loaded.
  ReplaceFile(file, "{}");
  EXPECT_FALSE(GlobalSettings().globalSettingsData.MusicOn);
}

TEST_F(Shell, ARecordThatCannotBeReadNowIsLeftAsItIs) {
  const std::string file = data / "GlobalSettingsData.settings";
  PlayerSettings::Save("GlobalSettingsData", GlobalSettingsData{.SFXOn = true});
  const auto saved = ReadFile(file);
  {
    // The file is unreadable only as long as this object lives, which is why the block ends before
    // the last checks.
    const OtherUsersFile locked(file);
    // The failure must be passed on. Starting with defaults here would let the next save overwrite
    // good settings.
    EXPECT_THROW(PlayerSettings::LoadOrSetAside<GlobalSettingsData>("GlobalSettingsData"), UnreadableFile);
    EXPECT_THROW(GlobalSettings(), UnreadableFile);
  }
  EXPECT_EQ(ReadFile(file), saved);
  EXPECT_FALSE(FileExists(file + ".damaged"));
  EXPECT_TRUE(GlobalSettings().globalSettingsData.SFXOn);
}

TEST_F(Shell, SettingsKeysStayInTheDataFolderSavesAreWholeAndArraysAreRead) {
  // The key becomes part of a file name, so an empty one, or one that could lead to another
  // folder, is refused.
  for (const char* key : {"", "..", "../escape", "a/b"}) {
    EXPECT_THROW(PlayerSettings::Save(key, GlobalSettingsData{}), std::invalid_argument) << key;
  }
  PlayerSettings::Save("kept", GlobalSettingsData{.MusicOn = true});
  // A draft that cannot be written stands for a write cut short: the old file stays whole, and the new record
  // waits in memory for the next save.
  std::filesystem::create_directory(data / "kept.settings.new");
  PlayerSettings::Save("kept", GlobalSettingsData{.SFXOn = true});
  EXPECT_EQ(ReadFile(data / "kept.settings"), R"({"MusicOn":true,"SFXOn":false,"VibrationOn":false})");
  // Load returns the record that is waiting in memory, although the file still has the old text.
  EXPECT_TRUE(PlayerSettings::Load<GlobalSettingsData>("kept")->SFXOn);
  std::filesystem::remove(data / "kept.settings.new");
  // Saving any other key also writes what was waiting, now that the draft's path is free.
  PlayerSettings::Save("other", GlobalSettingsData{});
  EXPECT_EQ(ReadFile(data / "kept.settings"), R"({"MusicOn":false,"SFXOn":true,"VibrationOn":false})");
  // A key without a record gives an empty result and does not throw.
  EXPECT_FALSE(PlayerSettings::Load<GlobalSettingsData>("never saved"));
  EXPECT_THAT(MORLAK_KIT::JsonHelper::GetJsonArray<int>("[3, 1]"), testing::ElementsAre(3, 1));
}

TEST_F(Shell, SoundsShareChannelsAndObeyTheSwitch) {
  Node& root = Open([](Node& scene) { scene.Add<AudioManager>(); });
  const CustomAudioClip clip{Sound("match_win")};
  const Ref<AudioSource> first = AudioManager::instance()->PlayAudioClip(clip);
  // The first channel is still playing, so a second one is made. After 3 s the first is free and
  // is used again, which leaves two children in all.
  EXPECT_NE(AudioManager::instance()->PlayAudioClip(clip), first);
  app.Wait(3);
  EXPECT_EQ(AudioManager::instance()->PlayAudioClip(clip), first);
  EXPECT_EQ(root.ChildCount(), 2);
  GlobalSettings::instance()->ToggleMusic();
  // With the music switched off no channel is handed out, so callers must expect null.
  EXPECT_FALSE(AudioManager::instance()->PlayAudioClip(clip));
}

TEST_F(Shell, ANewToastOutlivesTheOldOneWhetherThatWasHoldingOrLeaving) {
  using DurvKit::Utility::ToastNotification;
  Open([](Node& root) {
    Node& strip = root.AddChild("strip").At(0, 1200);
    auto& toast = strip.Add<ToastNotification>();
    toast.m_Text = strip.Add<Text>();
    toast.m_TargetPoint = root.AddChild("target").At(0, 700);
  });
  const auto toast = ToastNotification::instance();
  // At 1.0 s the old toast is still holding, at 1.35 s it is already on its way out.
  for (const double age : {1.0, 1.35}) {
    toast->Show("old");
    app.Wait(age);
    toast->Show("new");
    app.Wait(1.2);
    // The new toast must still be at its target after 1.2 s, when a timer left over from the old
    // one would have moved it away.
    EXPECT_EQ(app.CentreOf("new").y, 700);
    app.Wait(0.4);
    EXPECT_FALSE(app.Shows("strip"));
    EXPECT_EQ(toast->m_Text->GetText(), "Toast Notification");
  }
}

TEST_F(Shell, AReleaseBuildHidesTheDebugLogAndLogsOnlyErrors) {
  // Set before Open, so the components already find a release build when they start.
  Use<Application>().isDevelopmentBuild = false;
  Open([](Node& root) {
    root.Add<DurvKit::Utility::DurvPrerequisite>();
    root.Add<Xebug>().XebugTxt = root.AddChild("panel").Add<Text>();
  });
  for (int i = 0; i < 70; ++i) Xebug::xinstance()->Write(std::to_string(i));
  const std::string& text = Xebug::xinstance()->XebugTxt->GetText();
  // The newest line comes first. After 70 writes the oldest, "0", has been dropped.
  EXPECT_TRUE(text.starts_with("69\n68\n") && text.ends_with("\n2\n1\n")) << text;
  EXPECT_FALSE(app.Shows("panel"));
  EXPECT_THAT(log.Lines(),
              testing::ElementsAre("This is a release build. Logs won't be available in the console"));
}

}  // namespace
}  // namespace kelvor::test
