#include "platform/storage/files.h"
#include "platform/storage/json_record.h"
#include "platform/storage/preferences.h"
#include "support/bench/bench.h"

namespace kelvor::test {
namespace {

using Storage = Bench;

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
  const Preferences reread;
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
    const Preferences preferences;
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

}  // namespace
}  // namespace kelvor::test
