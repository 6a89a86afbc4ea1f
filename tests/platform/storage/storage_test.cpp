#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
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
    // The folder itself is held.
    fs::remove(data / "new/folder/lock");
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
  files.Write(a, "new");
  files.Write(a, "newer");
  EXPECT_EQ(ReadFile(a), "old");
  EXPECT_EQ(files.Read(a), "newer");
  EXPECT_EQ(files.FailedRuns(), 1);
  fs::remove(a + ".new");
  files.Write(b, "b");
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
  files.Write(b, "kept");
  EXPECT_EQ(files.FailedRuns(), 4);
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
    return {.put = [this](const std::string& path, const std::string* content) { Put(path, content); },
            .append =
                [this](const std::string& path, std::string_view line, std::size_t mostBytes) {
                  Ask(fs::path(path).filename().string() + "+" + std::string(line));
                  AppendToJournal(path, line, mostBytes);
                },
            .syncFolder =
                [this](const std::string& folder) {
                  Ask("sync");
                  SyncFolder(folder);
                }};
  }
  void Put(const std::string& path, const std::string* content) {
    Ask(fs::path(path).filename().string() + "=" + (content ? *content : "removed"));
    if (refuse.contains(fs::path(path).filename().string())) {
      errno = ENOSPC;
      throw std::system_error(errno, std::generic_category(), "Cannot write " + path + ".new");
    }
    if (content) {
      ReplaceFile(path, *content);
    } else {
      RemoveFile(path);
    }
  }
  void Ask(std::string what) {
    if (!askedForSyncs && what == "sync") return;
    const std::scoped_lock lock(mutex);
    asked.push_back(std::move(what));
  }
  std::vector<std::string> Asked() {
    const std::scoped_lock lock(mutex);
    return asked;
  }
  std::mutex mutex;
  std::vector<std::string> asked;
  std::set<std::string> refuse;
  bool askedForSyncs = false;
};

TEST_F(Storage, WhatWaitsCountsAsPresentAndARemovalStaysThroughTheRetriesAndTheQuit) {
  SavedFiles& files = Use<SavedFiles>();
  FakeDisk disk;
  disk.refuse = {"a.json"};
  files.UseDisk(disk.Use());
  const std::string a = data / "a.json";
  files.Write(a, "first");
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
  FakeDisk disk;
  disk.refuse = {"a.json"};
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

// The writer on its own thread, with the first write or line that `held` picks held until the test lets it
// go on.
struct HeldWriter {
  explicit HeldWriter(SavedFiles& files, std::function<bool(const std::string& what)> held = {})
      : held(held ? std::move(held) : [](const std::string&) { return true; }) {
    SavedFiles::Disk real = disk.Use();
    files.UseDisk({.put =
                       [this, real](const std::string& path, const std::string* content) {
                         Hold(fs::path(path).filename().string());
                         real.put(path, content);
                       },
                   .append =
                       [this, real](const std::string& path, std::string_view line, std::size_t mostBytes) {
                         Hold(std::string(line));
                         real.append(path, line, mostBytes);
                       },
                   .syncFolder = real.syncFolder});
    files.WriteOnThread();
  }
  void Hold(const std::string& what) {
    if (!first || !held(what)) return;
    first = false;
    entered.set_value();
    released.wait();
  }
  void WaitUntilHeld() { entered.get_future().wait(); }
  void Release() { release.set_value(); }

  FakeDisk disk;
  std::function<bool(const std::string&)> held;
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
  EXPECT_EQ(writer.disk.Asked(), (std::vector<std::string>{"a.json=1", "a.json=3", "b.json=removed"}));
  EXPECT_EQ(ReadFile(a), "3");
  EXPECT_FALSE(files.Waiting());
}

// Files and journal lines take their turns in the order they were asked, whatever their names, and a file
// saved again while it waits keeps its place. The folder is synced once a batch, after its renames.
TEST_F(Storage, TheWriterTakesFilesAndLinesInTheOrderTheyCameAndSyncsTheFolderAfterEachBatch) {
  SavedFiles& files = Use<SavedFiles>();
  HeldWriter writer(files);
  writer.disk.askedForSyncs = true;
  const std::string journal = data / "events.jsonl";
  files.Write(data / "z.json", "1");
  writer.WaitUntilHeld();
  files.Write(data / "b.json", "b");
  files.Append(journal, "one\n", 100);
  files.Write(data / "a.json", "a");
  files.Write(data / "b.json", "b2");
  files.Append(journal, "two\n", 100);
  writer.Release();
  files.Flush();
  EXPECT_EQ(writer.disk.Asked(),
            (std::vector<std::string>{"z.json=1", "sync", "b.json=b2", "events.jsonl+one\n", "a.json=a",
                                      "events.jsonl+two\n", "sync"}));
  EXPECT_EQ(ReadFile(journal), "one\ntwo\n");
}

// A journal's lines go to the writer too, so no frame waits on them either, and a flush waits for them.
TEST_F(Storage, AJournalLineReachesTheDiskByItselfAndAFlushWaitsForEveryLine) {
  SavedFiles& files = Use<SavedFiles>();
  const std::string journal = data / "events.jsonl";
  {
    std::promise<void> written;
    files.UseDisk({.append = [&](const std::string& path, std::string_view line, std::size_t mostBytes) {
      AppendToJournal(path, line, mostBytes);
      written.set_value();
    }});
    files.WriteOnThread();
    files.Append(journal, "alone\n", 100);
    ASSERT_EQ(written.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready)
        << "a line with no file beside it stays off the disk";
    files.Flush();
  }
  // Held at the last line, so that nothing else waits.
  HeldWriter writer(files, [](const std::string& what) { return what == "two\n"; });
  files.Append(journal, "one\n", 100);
  files.Append(journal, "two\n", 100);
  writer.WaitUntilHeld();
  // With nothing queued, only the line being written is left to wait for: a flush is not done while it is.
  EXPECT_FALSE(files.Flush(std::chrono::milliseconds(0))) << "a flush passes over the line being written";
  writer.Release();
  files.Flush();
  EXPECT_EQ(ReadFile(journal), "alone\none\ntwo\n");
}

// A line that would bring a journal to its bound turns it over first, so it stays below the bound. A line
// that cannot be written whole, as on a full disk, leaves the journal as it was, and so does a journal that
// cannot be turned over.
TEST_F(Storage, AJournalStaysBelowItsBoundAndAFailedLineLeavesItAsItWas) {
  const std::string journal = data / "events.jsonl";
  const std::string older = journal + ".1";
  AppendToJournal(journal, "12345\n", 10);
  AppendToJournal(journal, "12\n", 10);
  EXPECT_EQ(ReadFile(journal), "12345\n12\n");
  AppendToJournal(journal, "x\n", 10);
  EXPECT_EQ(ReadFile(journal), "x\n") << "9 bytes and 2 more would pass the bound";
  EXPECT_EQ(ReadFile(older), "12345\n12\n");
  AppendToJournal(journal, "1234567\n", 10);
  EXPECT_EQ(ReadFile(journal), "1234567\n") << "2 bytes and 8 more reach the bound";
  EXPECT_THROW(AppendToJournal(journal, "123456789\n", 10), std::runtime_error);
  EXPECT_EQ(ReadFile(journal), "1234567\n");

  // Files longer than the limit cannot grow: the disk is full for them.
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit full{.rlim_cur = 12, .rlim_max = limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  EXPECT_THROW(AppendToFile(journal, "abcdefgh\n"), std::system_error);
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_EQ(ReadFile(journal), "1234567\n") << "a part of the line stays";

  fs::remove(older);
  fs::create_directories(older + "/inside");
  EXPECT_THROW(AppendToJournal(journal, "12\n", 10), std::system_error);
  EXPECT_EQ(ReadFile(journal), "1234567\n");
}

// A journal line that fails is lost with one warning for the run, and the next one lands on a line of its
// own.
TEST_F(Storage, AJournalThatCannotBeWrittenLosesItsLinesWithOneWarning) {
  SavedFiles& files = Use<SavedFiles>();
  const std::string journal = data / "events.jsonl";
  files.Append(journal, "one\n", 100);
  fs::create_directory(journal + ".1");
  ReplaceFile(journal + ".1/x", "");
  for (const char* line : {"0123456789\n", "0123456789\n"}) files.Append(journal, line, 12);
  EXPECT_EQ(log.Count("its lines are lost"), 1);
  files.Append(journal, "two\n", 100);
  EXPECT_EQ(ReadFile(journal), "one\ntwo\n");
}

// A kill after a save's draft is whole and on disk, before its rename: the next start takes the draft, if it
// is newer than the file, and says so.
TEST_F(Storage, TheNextStartTakesAWholeNewerDraftThatAKillLeft) {
  const std::string path = data / "preferences.json";
  ReplaceFile(path, "{\n\"KelvorGold_Chips\":3500\n}\n");
  SavedFiles& files = Use<SavedFiles>();
  std::promise<void> synced;
  std::promise<void> killed;
  files.UseDisk({.put = [&](const std::string& file, const std::string* content) {
    WriteDraft(file, *content);
    synced.set_value();
    // The process ends here: nothing more of this save is done.
    killed.get_future().wait();
  }});
  files.WriteOnThread();
  files.Write(path, "{\n\"KelvorGold_Chips\":4500\n}\n");
  synced.get_future().wait();
  EXPECT_EQ(ReadFile(path), "{\n\"KelvorGold_Chips\":3500\n}\n");
  { const FolderLock nextStart(data.Path()); }
  killed.set_value();
  EXPECT_EQ(ReadFile(path), "{\n\"KelvorGold_Chips\":4500\n}\n");
  EXPECT_FALSE(FileExists(path + ".new"));
  EXPECT_EQ(log.Count(path + ".new was saved whole when the game last stopped"), 1);
}

TEST_F(Storage, ADraftCutShortOrOlderThanItsFileIsNotTaken) {
  const std::string path = data / "x.settings";
  const std::string saved = R"({"a":1})";
  const struct {
    const char* what;
    std::string draft;
    bool older;
  } cases[] = {
      {"cut short", R"({"a":)", false},
      {"empty", "", false},
      {"older", R"({"a":2})", true},
  };
  for (const auto& c : cases) {
    ReplaceFile(path, saved);
    WriteDraft(path, c.draft);
    if (c.older) fs::last_write_time(path + ".new", fs::last_write_time(path) - std::chrono::seconds(1));
    { const FolderLock nextStart(data.Path()); }
    EXPECT_EQ(ReadFile(path), saved) << c.what;
  }
  EXPECT_EQ(log.Count("was saved whole"), 0);
}

// A value of the wrong kind sets the file aside through the writer: a copy of what was read is kept, and the
// file itself is never gone, nor a good one moved away.
TEST_F(Storage, AFileSetAsideIsCopiedInItsTurnAndNeverLeavesAMomentWithoutIt) {
  const std::string path = data / "preferences.json";
  const std::string damaged = "{\n\"chips\":\"3400\",\n\"name\":\"Ada\"\n}\n";
  ReplaceFile(path, damaged);
  SavedFiles& files = Use<SavedFiles>();
  std::vector<std::string> missing;
  FakeDisk disk;
  files.UseDisk({.put = [&](const std::string& file, const std::string* content) {
    if (!FileExists(path)) missing.push_back(fs::path(file).filename().string());
    disk.Put(file, content);
  }});
  Preferences preferences;
  preferences.SetInt("level", 2);
  preferences.Save();
  EXPECT_EQ(preferences.GetInt("chips", 3000), 3000);
  EXPECT_EQ(preferences.GetString("name"), "Ada");
  app.Step();
  EXPECT_THAT(missing, testing::IsEmpty());
  EXPECT_TRUE(FileExists(path));
  const std::string good = "{\n\"level\":2,\n\"name\":\"Ada\"\n}\n";
  EXPECT_EQ(disk.Asked(),
            (std::vector<std::string>{"preferences.json=" + good.substr(0, 0) +
                                          "{\n\"chips\":\"3400\",\n\"level\":2,\n\"name\":\"Ada\"\n}\n",
                                      "preferences.json.damaged={\n\"chips\":\"3400\",\n\"level\":2,\n"
                                      "\"name\":\"Ada\"\n}\n",
                                      "preferences.json=" + good}));
  EXPECT_EQ(ReadFile(path), good);
  EXPECT_EQ(files.SetAsideFiles(),
            (std::vector<std::pair<std::string, std::string>>{{path, path + ".damaged"}}));
}

}  // namespace
}  // namespace kelvor::test
