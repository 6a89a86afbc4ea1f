// What the player sees when their progress cannot be saved, and that nothing is lost by it.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "journeys/lobby/lobby_journey.h"
#include "platform/storage/files.h"
#include "platform/storage/saved_files.h"
#include "shell/ui/save_failure_toast.h"

namespace kelvor::test {
namespace {

class Saving : public LobbyJourney {
 protected:
  // From here on, counts how often the message slides in.
  void CountToasts() {
    app->beforeFrame = [this, pace = app->beforeFrame] {
      pace();
      const bool shows = app->Shows(SaveFailureToast::kMessage);
      toasts += shows && !shown_;
      shown_ = shows;
    };
  }

  // The file itself, not what waits to be written to it.
  int ChipsOnDisk() const {
    const std::string text = ReadFile(data / "preferences.json").value_or("");
    std::smatch found;
    return std::regex_search(text, found, std::regex(R"("KelvorGold_Chips":(\d+))")) ? std::stoi(found[1])
                                                                                     : -1;
  }

  // A draft that cannot be written stands for a full disk.
  const std::string blocker = data / "preferences.json.new";
  int toasts = 0;

 private:
  bool shown_ = false;
};

TEST_F(Saving, AFailedSaveIsToldOnceAndARetryWritesWhatTheScreenShows) {
  LaunchLoggedIn();
  CountToasts();
  const int before = Chips();
  std::filesystem::create_directory(blocker);
  app->TapWhenReady("wheel");
  SpinAndCollect();
  EXPECT_GT(Chips(), before);
  EXPECT_EQ(ChipsOnDisk(), before);

  // Neither the retries nor a further change tell it again while the run of failures lasts.
  app->Wait(2 * SavedFiles::kRetrySeconds);
  SpinAndCollect();
  app->Wait(2 * SavedFiles::kRetrySeconds);
  EXPECT_EQ(toasts, 1);
  EXPECT_EQ(ChipsOnDisk(), before);

  // The retries back off while the disk stays full, up to a limit.
  std::filesystem::remove(blocker);
  EXPECT_TRUE(app->WaitFor([&] { return ChipsOnDisk() == Chips(); }, SavedFiles::kMostRetrySeconds));

  // A new run of failures is told anew.
  std::filesystem::create_directory(blocker);
  CloseWindow("reward wheel");
  WatchAd("free chips");
  CollectReward();
  app->Wait(1);
  EXPECT_EQ(toasts, 2);
}

TEST_F(Saving, WhatWaitsIsWrittenAtTheQuit) {
  LaunchLoggedIn();
  std::filesystem::create_directory(blocker);
  app->TapWhenReady("wheel");
  SpinAndCollect();
  const int shown = Chips();
  std::filesystem::remove(blocker);
  Quit();
  EXPECT_EQ(ChipsOnDisk(), shown);
  LaunchToLobby();
  EXPECT_EQ(Chips(), shown);
}

TEST_F(Saving, TheQuitNamesWhatItCouldNotSave) {
  LaunchLoggedIn();
  std::filesystem::create_directory(blocker);
  app->TapWhenReady("wheel");
  SpinAndCollect();
  app->engine().Quit();
  EXPECT_THAT(
      [] { Use<SavedFiles>().CheckSaved(); },
      testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("save " + (data / "preferences.json"))));
}

// A saved game that cannot be read is a fresh start, and the player is told so and where the old one is.
TEST_F(Saving, ADamagedSavedGameIsToldOnScreenWithWhereItsCopyIs) {
  for (const char* damaged : {"", "\xff\x00\x13", "{\n\"KelvorGold_Chips\":34", "null", "[3400]"}) {
    ReplaceFile(data / "preferences.json", damaged);
    LaunchToLobby();
    const std::string copy = data / "preferences.json.damaged";
    EXPECT_TRUE(app->WaitFor([&] { return app->Shows(SaveFailureToast::DamagedMessage(copy)); }, 5))
        << testing::PrintToString(damaged);
    EXPECT_EQ(ReadFile(copy), damaged);
    Quit();
    RemoveFile(copy);
    LaunchToLobby();
    app->Wait(2);
    EXPECT_FALSE(app->Shows(SaveFailureToast::DamagedMessage(copy))) << "told again at the next start";
    Quit();
  }
}

// Opening a fifo that nobody reads to write would wait for ever; one that somebody reads is not the journal.
TEST_F(Saving, AFifoInAJournalsPlaceHoldsNothingUp) {
  LaunchLoggedIn();
  for (const char* journal : {"social_events.jsonl", "notifications.jsonl"}) {
    std::filesystem::remove(data / journal);
    ASSERT_EQ(mkfifo((data / journal).c_str(), 0600), 0);
  }
  const int reader = open((data / "notifications.jsonl").c_str(), O_RDONLY | O_NONBLOCK);
  app->Pause();
  app->Resume();
  app->TapWhenReady("wheel");
  SpinAndCollect();
  EXPECT_EQ(ChipsOnDisk(), Chips());
  for (const char* journal : {"social_events.jsonl", "notifications.jsonl"}) {
    EXPECT_THAT(log.Lines(),
                testing::Contains(testing::HasSubstr(journal + std::string(" is not a plain file"))));
  }
  char byte = 0;
  EXPECT_LE(read(reader, &byte, 1), 0) << "a line went into the fifo";
  close(reader);
}

}  // namespace
}  // namespace kelvor::test
