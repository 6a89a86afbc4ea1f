// What the game makes of a file as it reads it: one that cannot be read now is left alone, damage is set
// aside, and a value is what it says.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "platform/storage/files.h"
#include "platform/storage/json_record.h"
#include "platform/storage/preferences.h"
#include "platform/storage/saved_files.h"
#include "support/bench/bench.h"
#include "support/bench/other_users_file.h"

namespace kelvor::test {
namespace {

using Reading = Bench;
using testing::HasSubstr;

TEST_F(Reading, AFileThatCannotBeReadNowIsLeftAsItIsAndOpeningTheFolderSaysSo) {
  const std::string path = data / "preferences.json";
  const std::string saved = "{\n\"KelvorGold_Chips\":2600\n}\n";
  ReplaceFile(path, saved);
  {
    const OtherUsersFile locked(path);
    EXPECT_THROW(ReadFile(path), UnreadableFile);
    EXPECT_THROW(Preferences(), UnreadableFile);
    EXPECT_THAT(
        [&] { const FolderLock lock(data.Path()); },
        testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
            HasSubstr("Cannot read " + path + ": Permission denied"), HasSubstr("then start again"))));
  }
  EXPECT_EQ(ReadFile(path), saved);
  EXPECT_FALSE(FileExists(path + ".damaged"));
  EXPECT_EQ(Preferences().GetInt("KelvorGold_Chips"), 2600);
  EXPECT_NO_THROW(FolderLock(data.Path()));
}

// A journal holds no progress: the game goes on without it, and says so.
TEST_F(Reading, AJournalThatCannotBeReadOnlyCostsItsLines) {
  const std::string journal = data / "analytics.jsonl";
  ReplaceFile(journal, "{}\n");
  {
    const OtherUsersFile locked(journal);
    EXPECT_NO_THROW(FolderLock(data.Path()));
  }
  EXPECT_EQ(log.Count("Cannot read " + journal + ": Permission denied. The game goes on without it"), 1);
  EXPECT_EQ(ReadFile(journal), "{}\n");
}

// A whole number however it is written; any other kind of value makes the file damaged, and the rest of it is
// kept.
TEST_F(Reading, APreferenceIsReadForWhatItSays) {
  const auto whole = [](Preferences& preferences) {
    return std::to_string(preferences.GetInt("value", 3000));
  };
  const auto number = [](Preferences& preferences) {
    return fmt::format("{}", preferences.GetFloat("value"));
  };
  const auto text = [](Preferences& preferences) { return preferences.GetString("value", "none"); };
  const struct {
    const char* written;
    std::function<std::string(Preferences&)> read;
    const char* value;
    bool damaged;
  } cases[] = {
      {"3400", whole, "3400", false},
      {"3400.0", whole, "3400", false},
      {"3.4e3", whole, "3400", false},
      {"-2147483648.0", whole, "-2147483648", false},
      {"2", number, "2", false},
      {"0.25", number, "0.25", false},
      {"\"3400\"", whole, "3000", true},
      {"3400.7", whole, "3000", true},
      {"2147483648.0", whole, "3000", true},
      {"99999999999999999999", whole, "3000", true},
      {"\"2\"", number, "0", true},
      {"7", text, "none", true},
  };
  const std::string path = data / "preferences.json";
  for (const auto& c : cases) {
    const std::string file = fmt::format("{{\n\"other\":\"kept\",\n\"value\":{}\n}}\n", c.written);
    ReplaceFile(path, file);
    log.Clear();
    Preferences preferences;
    EXPECT_EQ(c.read(preferences), c.value) << c.written;
    EXPECT_EQ(log.Count("is damaged"), c.damaged) << c.written;
    if (c.damaged) {
      EXPECT_EQ(ReadFile(path + ".damaged"), file) << c.written;
      Preferences reread;
      EXPECT_EQ(reread.GetString("other"), "kept") << c.written;
      EXPECT_FALSE(reread.HasKey("value")) << c.written;
      RemoveFile(path + ".damaged");
    } else {
      EXPECT_EQ(ReadFile(path), file) << "rewritten: " << c.written;
    }
  }
}

struct Wide {
  std::int64_t number = 0;
  void Fields(JsonFields& field) { field("number", number); }
};

TEST(JsonRecords, ReadAWholeNumberHoweverItIsWritten) {
  const auto read = [](const std::string& written) {
    return FromJson<Wide>(R"({"number":)" + written + "}").number;
  };
  EXPECT_EQ(read("3.4e3"), 3400);
  EXPECT_EQ(read("-2.0"), -2);
  EXPECT_EQ(read("-9223372036854775808.0"), std::numeric_limits<std::int64_t>::min());
  for (const char* written : {"1.5", "9223372036854775808.0", "1e300", "-1e300"})
    EXPECT_THROW(read(written), JsonError) << written;
}

// Whatever was read is kept: each copy under a name of its own, and what could not be read moved whole.
TEST_F(Reading, EveryCopySetAsideIsKept) {
  const std::string path = data / "x.settings";
  for (const char* damage : {"first", "second", "third"}) {
    ReplaceFile(path, damage);
    Use<SavedFiles>().SetAside(path, damage, damage);
  }
  ReplaceFile(path, "unread");
  Use<SavedFiles>().SetAside(path, std::nullopt, "unread");
  EXPECT_FALSE(FileExists(path));
  EXPECT_EQ(ReadFile(path + ".damaged"), "first");
  EXPECT_EQ(ReadFile(path + ".2.damaged"), "second");
  EXPECT_EQ(ReadFile(path + ".3.damaged"), "third");
  EXPECT_EQ(ReadFile(path + ".4.damaged"), "unread");
}

// On a full disk the damaged file waits for its copy: it is never replaced while the copy is only in memory.
TEST_F(Reading, ADamagedFileStaysUntilItsCopyIsSaved) {
  const std::string path = data / "x.settings";
  ReplaceFile(path, "damaged");
  bool full = true;
  Use<SavedFiles>().UseDisk({.put = [&](const std::string& file, const std::string* content) {
    if (full && file.ends_with(".damaged")) throw std::system_error(ENOSPC, std::generic_category(), file);
    content ? ReplaceFile(file, *content) : RemoveFile(file);
  }});
  Use<SavedFiles>().SetAside(path, "damaged", "not JSON");
  EXPECT_FALSE(Use<SavedFiles>().Exists(path));
  EXPECT_EQ(ReadFile(path), "damaged");
  full = false;
  app.Wait(SavedFiles::kRetrySeconds + 1);
  EXPECT_FALSE(FileExists(path));
  EXPECT_EQ(ReadFile(path + ".damaged"), "damaged");
  EXPECT_FALSE(Use<SavedFiles>().Waiting());
}

// Sparse, so that it costs no disk.
TEST_F(Reading, AFileOfTheBoundIsReadAndOneByteMoreIsRefused) {
  const std::string path = data / "long.json";
  ReplaceFile(path, "");
  std::filesystem::resize_file(path, kMostFileBytes);
  EXPECT_EQ(ReadFile(path).value().size(), kMostFileBytes);
  std::filesystem::resize_file(path, kMostFileBytes + 1);
  EXPECT_THAT([&] { ReadFile(path); }, testing::ThrowsMessage<std::runtime_error>(
                                           HasSubstr(fmt::format("longer than {}", kMostFileBytes))));
}

}  // namespace
}  // namespace kelvor::test
