#include <gmock/gmock.h>

#include <algorithm>
#include <future>
#include <system_error>

#include "platform/storage/files.h"
#include "platform/storage/saved_files.h"
#include "shell/ui/quit_save.h"
#include "support/bench/bench.h"

namespace kelvor::test {
namespace {

using testing::HasSubstr;
using QuitSaving = Bench;

// The quit's frames on a clock of its own, a frame each, and what the player was asked when.
struct QuitScreen {
  QuitHost Host(std::function<bool()> answer) {
    return {.now = [this] { return now; },
            .frame =
                [this](bool noticed) {
                  (noticed ? noticedFrames : quietFrames).push_back(now);
                  now += 1.0 / 60;
                },
            // A player who is asked over and over gives up.
            .tryAgain =
                [this, answer = std::move(answer)](const std::string& line) {
                  asked.push_back(line);
                  askedAt.push_back(now);
                  return asked.size() < 5 && answer();
                },
            .frameWait = std::chrono::milliseconds(0)};
  }
  double now = 0;
  std::vector<double> quietFrames;
  std::vector<double> noticedFrames;
  std::vector<std::string> asked;
  std::vector<double> askedAt;
};

// A full disk: the player either makes room and tries again, which saves, or quits without saving, which is
// said to be a loss.
TEST_F(QuitSaving, AFailedSaveIsWrittenWhenThePlayerTriesAgainOrNamedAsLost) {
  bool full = true;
  Use<SavedFiles>().UseDisk({.put = [&full](const std::string& path, const std::string* content) {
    if (full) throw std::system_error(ENOSPC, std::generic_category(), "Cannot write " + path + ".new");
    ReplaceFile(path, *content);
  }});
  for (const bool tryAgain : {true, false}) {
    SCOPED_TRACE(tryAgain ? "tried again" : "quit without saving");
    full = true;
    const std::string file = data / (tryAgain ? "again.json" : "lost.json");
    Use<SavedFiles>().Write(file, "3500");
    QuitScreen screen;
    const auto lost = SaveAtQuit(screen.Host([&] { return !(full = !tryAgain); }));

    ASSERT_EQ(screen.asked.size(), 1u);
    EXPECT_THAT(screen.asked[0], HasSubstr("Could not save " + file + " (No space left on device). "));
    if (tryAgain) {
      EXPECT_EQ(lost, std::nullopt);
      EXPECT_EQ(ReadFile(file), "3500");
    } else {
      EXPECT_EQ(lost, "Could not save " + file + " (No space left on device): its latest changes are lost");
      EXPECT_FALSE(FileExists(file));
    }
  }
}

// A disk that does not answer: the window keeps drawing, says that it saves once a quick save would be over,
// and asks after a while, again and again until the player would rather quit.
TEST_F(QuitSaving, ASlowSaveIsShownAndItsWaitHasABound) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  Use<SavedFiles>().UseDisk({.put = [released](const std::string& path, const std::string* content) {
    released.wait();
    ReplaceFile(path, *content);
  }});
  Use<SavedFiles>().WriteOnThread();
  Use<SavedFiles>().Write(data / "slow.json", "3500");

  QuitScreen screen;
  int answers = 0;
  const auto lost = SaveAtQuit(screen.Host([&] { return ++answers < 2; }));
  release.set_value();

  EXPECT_EQ(lost, "Quit while the disk was still saving: the latest changes may be lost");
  ASSERT_EQ(screen.askedAt.size(), 2u);
  EXPECT_THAT(screen.asked[0], HasSubstr("Saving takes long"));
  EXPECT_NEAR(screen.askedAt[0], kLongestSavingSeconds, 0.05);
  EXPECT_NEAR(screen.askedAt[1], 2 * kLongestSavingSeconds, 0.05);
  // Quiet at first, then the notice until each box; the box shows over the plain picture.
  ASSERT_FALSE(screen.quietFrames.empty());
  ASSERT_FALSE(screen.noticedFrames.empty());
  EXPECT_LT(screen.quietFrames.front(), kQuietSavingSeconds);
  EXPECT_NEAR(screen.noticedFrames.front(), kQuietSavingSeconds, 1.0 / 60);
  constexpr double kFrame = 1.0 / 60;
  for (const double at : screen.quietFrames) {
    const double tryBegan = at >= screen.askedAt[0] ? screen.askedAt[0] : 0;
    const bool underABox = std::ranges::any_of(
        screen.askedAt, [at](double asked) { return at < asked && asked - at <= kFrame + 1e-9; });
    EXPECT_TRUE(at - tryBegan < kQuietSavingSeconds || underABox) << at;
  }
}

}  // namespace
}  // namespace kelvor::test
