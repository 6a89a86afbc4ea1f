#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <future>
#include <set>

#include "platform/engine/host/engine.h"
#include "platform/storage/files.h"
#include "platform/storage/json_record.h"
#include "platform/storage/preferences.h"
#include "platform/storage/saved_files.h"
#include "support/bench/bench.h"

namespace kelvor::test {
namespace {

using Storage = Bench;
using testing::HasSubstr;
namespace fs = std::filesystem;

void MakeSocket(const std::string& path) {
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
  close(socket);
}

struct Entry {
  enum class Kind { A, B } kind{};
  float share = 0;
  void Fields(JsonFields& field) { field("kind", kind)("share", share); }
};

struct Record {
  std::string name = "kept";
  int count = 0;
  std::vector<Entry> entries;
  bool done = false;
  void Fields(JsonFields& field) { field("name", name)("count", count)("entries", entries)("done", done); }
};

TEST(JsonRecords, KeepTheDeclaredOrderAndIgnoreUnknownMembers) {
  constexpr const char* kText = R"({"name":"Zoë","count":-3,"entries":[{"kind":1,"share":0.1}],"done":true})";
  EXPECT_EQ(ToJson(FromJson<Record>(kText)), kText);
  EXPECT_EQ(ToJson(FromJson<Record>(R"({"other":[1],"name":null})")),
            R"({"name":"kept","count":0,"entries":[],"done":false})");
}

TEST(JsonRecords, RefuseWhatDoesNotFit) {
  const std::string deep = R"({"entries":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  for (const char* text :
       {"", "{", "[]", R"({"count":"1"})", R"({"count":2147483648})", R"({"count":18446744073709551615})",
        R"({"count":1.5})", R"({"done":1})", R"({"entries":[{"share":1e99}]})", deep.c_str()}) {
    EXPECT_THROW(FromJson<Record>(text), JsonError) << std::string_view(text).substr(0, 40);
  }
}

TEST_F(Storage, PreferencesAreOnDiskByTheEndOfTheFrame) {
  Use<Preferences>().SetInt("chips", -2147483647 - 1);
  Use<Preferences>().SetFloat("time", 2);
  Use<Preferences>().SetString("name", "a\n\"b\"");
  app.Step();
  Preferences reread;
  EXPECT_EQ(reread.GetInt("chips"), -2147483647 - 1);
  EXPECT_EQ(reread.GetFloat("time"), 2);
  EXPECT_EQ(reread.GetString("name"), "a\n\"b\"");
  EXPECT_EQ(reread.GetInt("name", 7), 7);
}

TEST_F(Storage, DamagedPreferencesKeepWhatCanBeReadAndEveryDamagedFileIsKept) {
  const std::string damaged =
      "{\n\"a\":1,\n\"b\":\xff\xff,\n\"c\":\"text\",\n\"big\":3000000000,\n\"chips\":30";
  for (const char* aside : {"preferences.json.damaged", "preferences.json.2.damaged"}) {
    ReplaceFile(data / "preferences.json", damaged);
    { const Preferences salvaging; }
    Preferences preferences;
    EXPECT_EQ(preferences.GetInt("a"), 1);
    EXPECT_EQ(preferences.GetString("c"), "text");
    EXPECT_FALSE(preferences.HasKey("big") || preferences.HasKey("chips"));
    EXPECT_EQ(ReadFile(data / aside), damaged);
  }
}

TEST_F(Storage, OnlyOneGameHoldsADataFolder) {
  {
    const FolderLock first(data / "new/folder");
    EXPECT_THROW(FolderLock(data / "new/folder"), std::runtime_error);
  }
  EXPECT_NO_THROW(FolderLock(data / "new/folder"));
}

// Opening one as a file would wait for ever (a fifo), read without end (a device) or fail (a socket, a
// folder).
TEST_F(Storage, WhatIsNoPlainFileIsRefusedAtOnceAndSetAsideWhenTheFolderIsOpened) {
  const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> impostors{
      {"fifo", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
      {"folder", [](const std::string& path) { fs::create_directory(path); }},
      {"device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
      {"socket", MakeSocket},
  };
  const std::vector<std::string> names{"lock", "preferences.json", "x.settings", "x.settings.new"};
  for (const auto& [what, make] : impostors) {
    const std::string folder = data / what;
    fs::create_directory(folder);
    for (const std::string& name : names) make(folder + "/" + name);
    EXPECT_THAT([&] { ReadFile(folder + "/preferences.json"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("not a plain file")))
        << what;

    { const FolderLock lock(folder); }
    for (const std::string& name : names) {
      EXPECT_EQ(fs::symlink_status(folder + "/" + name).type(),
                name == "lock" ? fs::file_type::regular : fs::file_type::not_found)
          << what << " " << name;
      EXPECT_TRUE(fs::exists(fs::symlink_status(folder + "/" + name + ".damaged"))) << what << " " << name;
    }
  }
  ReplaceFile(data / "long.json", "12345");
  EXPECT_THAT([&] { ReadFile(data / "long.json", 4); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("longer than 4 bytes")));
}

// A draft that cannot be made, or a folder that the draft cannot replace, stands for a full disk.
TEST_F(Storage, ASaveThatFailsWaitsAndIsWrittenByTheNextSaveARetryOrTheQuit) {
  SavedFiles& files = Use<SavedFiles>();
  const std::string a = data / "a.json";
  const std::string b = data / "b.json";
  files.Write(a, "old");
  fs::create_directory(a + ".new");
  EXPECT_FALSE(files.Write(a, "new"));
  EXPECT_FALSE(files.Write(a, "newer"));
  EXPECT_EQ(ReadFile(a), "old");
  EXPECT_EQ(files.Read(a), "newer");
  EXPECT_EQ(files.FailedRuns(), 1);
  fs::remove(a + ".new");
  EXPECT_TRUE(files.Write(b, "b"));
  EXPECT_EQ(ReadFile(a), "newer");
  EXPECT_FALSE(files.Waiting());

  fs::create_directory(a + ".new");
  files.Write(a, "later");
  EXPECT_EQ(files.FailedRuns(), 2);
  fs::remove(a + ".new");
  app.Wait(SavedFiles::kRetrySeconds - 0.5);
  EXPECT_EQ(ReadFile(a), "newer");
  app.Wait(1);
  EXPECT_EQ(ReadFile(a), "later");

  // What is removed while it waits stays removed.
  fs::create_directory(a + ".new");
  files.Write(a, "gone");
  files.Remove(a);
  fs::remove(a + ".new");
  app.Wait(SavedFiles::kRetrySeconds);
  EXPECT_FALSE(fs::exists(a));

  fs::remove(b);
  fs::create_directories(b + "/inside");
  EXPECT_FALSE(files.Write(b, "kept"));
  EXPECT_FALSE(fs::exists(b + ".new")) << "a failed save leaves its draft behind";
  fs::remove_all(b);
  app.engine().Quit();
  EXPECT_EQ(ReadFile(b), "kept");
}

// A draft or a lock that leads elsewhere would have the save write there, or fail for ever.
TEST_F(Storage, NoSaveOrLockFollowsALink) {
  const std::string outside = data / "elsewhere";
  ReplaceFile(outside, "theirs");
  const std::vector<std::pair<std::string, std::string>> links{
      {"outside", outside}, {"dangling", data / "nowhere"}, {"looping", "loop"}};
  for (const auto& [what, target] : links) {
    const std::string folder = data / what;
    fs::create_directory(folder);
    const auto link = [&](const std::string& name) {
      fs::create_symlink(target == "loop" ? folder + "/" + name : target, folder + "/" + name);
    };

    link("a.json.new");
    EXPECT_NO_THROW(ReplaceFile(folder + "/a.json", "ours")) << what;
    EXPECT_EQ(ReadFile(folder + "/a.json"), "ours") << what;
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder + "/a.json.new"))) << what;

    link("lock");
    link("b.settings.new");
    { const FolderLock lock(folder); }
    EXPECT_EQ(fs::symlink_status(folder + "/lock").type(), fs::file_type::regular) << what;
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder + "/b.settings.new"))) << what;
    for (const std::string name : {"lock", "b.settings.new"}) {
      EXPECT_EQ(fs::symlink_status(folder + "/" + name + ".damaged").type(), fs::file_type::symlink) << what;
      EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr(folder + "/" + name + " is a link to "))) << what;
    }
  }
  EXPECT_EQ(ReadFile(outside), "theirs");
  EXPECT_FALSE(fs::exists(data / "nowhere"));
}

// The disk as a test wants it: what it was asked, in order, and a failure where `refuse` names the file.
struct FakeDisk {
  SavedFiles::Disk Use() {
    return [this](const std::string& path, const std::string* content) {
      asked.push_back(fs::path(path).filename().string() + "=" + (content ? *content : "removed"));
      if (refuse.contains(fs::path(path).filename().string())) {
        errno = ENOSPC;
        throw std::system_error(errno, std::generic_category(), "Cannot write " + path + ".new");
      }
      if (content) {
        ReplaceFile(path, *content);
      } else {
        RemoveFile(path);
      }
    };
  }
  std::vector<std::string> asked;
  std::set<std::string> refuse;
};

TEST_F(Storage, WhatWaitsCountsAsPresentAndARemovalStaysThroughTheRetriesAndTheQuit) {
  SavedFiles& files = Use<SavedFiles>();
  FakeDisk disk{.refuse = {"a.json"}};
  files.UseDisk(disk.Use());
  const std::string a = data / "a.json";
  EXPECT_FALSE(files.Write(a, "first"));
  EXPECT_FALSE(fs::exists(a));
  EXPECT_TRUE(files.Exists(a));
  EXPECT_EQ(files.Read(a), "first");

  files.Remove(a);
  EXPECT_FALSE(files.Exists(a));
  EXPECT_EQ(files.Read(a), std::nullopt);
  disk.refuse.clear();
  app.Wait(2 * SavedFiles::kRetrySeconds);
  app.engine().Quit();
  EXPECT_FALSE(fs::exists(a));
  EXPECT_FALSE(files.Waiting());
  EXPECT_NO_THROW(files.CheckSaved());
}

// A disk that stays full is tried ever less often, and only the files that wait are written again.
TEST_F(Storage, RetriesBackOffAndTheQuitNamesWhatItCouldNotSave) {
  SavedFiles& files = Use<SavedFiles>();
  FakeDisk disk{.refuse = {"a.json"}};
  files.UseDisk(disk.Use());
  files.Write(data / "a.json", "a");
  files.Write(data / "b.json", "b");
  app.Wait(100);
  // Tried at once, then after 3, 6, 12, 24 and 48 seconds; and again after each save that succeeds.
  const std::vector<std::string> tries(6, "a.json=a");
  std::vector<std::string> expected{"a.json=a", "b.json=b", "a.json=a"};
  expected.insert(expected.end(), tries.begin(), tries.end() - 1);
  EXPECT_EQ(disk.asked, expected);

  app.engine().Quit();
  EXPECT_EQ(disk.asked.back(), "a.json=a");
  EXPECT_THAT([&] { files.CheckSaved(); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr(
                  "Could not save " + (data / "a.json") + " (No space left on device): its latest")));
  EXPECT_EQ(ReadFile(data / "b.json"), "b");
}

// The writer on its own thread, with its first write held until the test lets it go on.
struct HeldWriter {
  explicit HeldWriter(SavedFiles& files) {
    files.UseDisk([this, real = disk.Use()](const std::string& path, const std::string* content) {
      if (std::exchange(first, false)) {
        entered.set_value();
        released.wait();
      }
      real(path, content);
    });
    files.WriteOnThread();
  }
  void WaitUntilHeld() { entered.get_future().wait(); }
  void Release() { release.set_value(); }

  FakeDisk disk;
  bool first = true;
  std::promise<void> entered;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
};

// A save returns while the disk is still busy with an earlier one, reads answer the newest content, and the
// saves of a file land in order, with a removal after them.
TEST_F(Storage, OnItsThreadTheWriterKeepsNoFrameWaitingAndWritesEachFileInOrder) {
  SavedFiles& files = Use<SavedFiles>();
  HeldWriter writer(files);
  const std::string a = data / "a.json";
  files.Write(a, "1");
  writer.WaitUntilHeld();
  files.Write(a, "2");
  files.Write(a, "3");
  EXPECT_EQ(files.Read(a), "3");
  files.Write(data / "b.json", "b");
  files.Remove(data / "b.json");
  EXPECT_FALSE(files.Exists(data / "b.json"));
  writer.Release();
  files.Flush();
  EXPECT_EQ(writer.disk.asked, (std::vector<std::string>{"a.json=1", "a.json=3", "b.json=removed"}));
  EXPECT_EQ(ReadFile(a), "3");
  EXPECT_FALSE(files.Waiting());
}

// A journal's lines go to the writer too, so no frame waits on them either: they land after what the writer
// is busy with, in order, and a journal that is full starts anew beside its older lines.
TEST_F(Storage, JournalLinesWaitForTheWriterAndLandInOrder) {
  SavedFiles& files = Use<SavedFiles>();
  HeldWriter writer(files);
  files.Write(data / "a.json", "1");
  writer.WaitUntilHeld();
  const std::string journal = data / "events.jsonl";
  files.Append(journal, "one\n", 10);
  files.Append(journal, "two\n", 10);
  files.Append(journal, "three\n", 10);
  EXPECT_FALSE(FileExists(journal));
  writer.Release();
  files.Flush();
  EXPECT_EQ(ReadFile(journal), "three\n");
  EXPECT_EQ(ReadFile(journal + ".1"), "one\ntwo\n");
}

}  // namespace
}  // namespace kelvor::test
