/*
 * Checks the format from three sides: stored samples must match in both directions, records must
 * survive a round trip, and malformed input must end in Error. Where Write cannot produce the
 * wanted bytes, Int and Stream assemble them by hand. One test instead edits a parsed Graph and
 * serializes it again.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/storage/nrbf/match_record.h"
#include "shell/data_store/game_data.h"
#include "shell/features/cached_records.h"

namespace kelvor::nrbf {
namespace {

using namespace StandaloneFeatrues;
using namespace std::string_literals;
using DurvKit::GameManagementSystem::GameData;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The samples were written by an independent serializer.
std::string Sample(const std::string& name) {
  // The path is relative to the working directory. A missing file reads as an empty string, which
  // ExpectSample rejects first.
  std::ifstream file("samples/" + name + ".bin", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

template <class T>
void ExpectSample(const std::string& name, const T& values) {
  SCOPED_TRACE(name);
  ASSERT_FALSE(Sample(name).empty());
  EXPECT_TRUE(Read<T>(Sample(name)) == values);
  EXPECT_EQ(Write(values), Sample(name));
}

TEST(Nrbf, SamplesReadToTheirValuesAndAreWrittenByteForByte) {
  // The picture is a PNG of 4 by 2 pixels, whose bytes the serializer wrote as they stand.
  const std::string update = Sample("app_update");
  const Bytes png{update.substr(update.find("\x89PNG"), 75)};
  // Eight signature bytes and a four-byte length precede the IHDR name at 12; width 4 and height 2
  // follow it, high byte first.
  ASSERT_EQ(png.data.substr(12, 12), "IHDR\0\0\0\4\0\0\0\2"s);
  ExpectSample("app_update", AppUpdateData{"New tables", "Version 1.6 is out – déjà vu ♥", 1.6f,
                                           "http://127.0.0.1/update.png", "https://example.org/kelvor", true,
                                           true, 2, png});
  ExpectSample("app_update_empty", AppUpdateData{});
  ExpectSample("cross_promotion", CrossPromotionData{"Another game", "", "https://example.org/other",
                                                     "https://example.org/other", 10, png});
  ExpectSample("notification", NotificationData{"Come back", "Your table is waiting", "char_3", 24.5});
  ExpectSample("game_data", GameData{{{"level", 7}, {"lowest", INT32_MIN}},
                                     {{"level", 0.25f}},
                                     {{"name", "Zoë"}, {"none", std::nullopt}},
                                     {{"seen", true}, {"muted", false}}});
  ExpectSample("game_data_empty", GameData{});
}

TEST(Nrbf, ListsInterfacesAndSharedObjectsSurvive) {
  const MatchRecord match = Read<MatchRecord>(Write(SomeMatch(), WithCards()), WithCards());
  const auto& queen = dynamic_cast<const PlayingCard&>(*match.hands.at(0).at(0));
  EXPECT_EQ(queen.suit, Suit::Heart);
  EXPECT_EQ(queen.rank, 12);
  EXPECT_EQ(match.hands.at(0).at(1), nullptr);
  // Compares addresses, not values: the queen must come back as one object in both hands, not as
  // two equal cards.
  EXPECT_EQ(match.hands.at(3).at(0).get(), &queen);
  EXPECT_EQ(match.earlier.at(0).names, std::vector{"first"s});
  EXPECT_EQ(match.names, SomeMatch().names);
  EXPECT_EQ(match.ready, SomeMatch().ready);
  EXPECT_EQ(match.scores, SomeMatch().scores);

  // Unfolds to 500 * 5000 = 2.5 million characters, which must still be accepted, unlike the
  // larger bomb below.
  const std::vector repeated(500, std::string(5000, 'x'));
  EXPECT_EQ(Read<std::vector<std::string>>(Write(repeated)), repeated);
}

TEST(Nrbf, BuildsOnlyWhatWasAskedFor) {
  EXPECT_THROW(Read<CrossPromotionData>(Sample("app_update")), Error);
  // The file is sound, but the reader has not been told about the card class.
  EXPECT_THROW(Read<MatchRecord>(Write(SomeMatch(), WithCards())), Error);
  EXPECT_THROW(Read<std::vector<int>>(Write(std::vector{1.5f})), Error);
}

TEST(Nrbf, CutFilesAreErrorsAndDamagedOnesNothingWorse) {
  const std::string whole = Sample("app_update");
  EXPECT_THAT([&] { Read<AppUpdateData>(whole + '\0'); }, ThrowsMessage<Error>(HasSubstr("follow")));
  // Every shorter length must throw. A flipped byte may still give a readable record, so there
  // only an exception other than Error fails the test.
  for (std::size_t i = 0; i < whole.size(); ++i) {
    EXPECT_THROW(Read<AppUpdateData>(whole.substr(0, i)), Error) << i;
    std::string damaged = whole;
    damaged[i] = static_cast<char>(~damaged[i]);
    try {
      Read<AppUpdateData>(damaged);
    } catch (const Error&) {
    }
  }
}

std::string Int(std::int32_t value) {
  std::string bytes;
  Pack(static_cast<std::uint32_t>(value), 4, bytes);
  return bytes;
}

std::string Stream(const std::string& records) {
  // Byte 0 opens the header, followed by the root id 1, the header id -1 and version 1.0; 0x0b
  // ends the message. Object 1 in the records is therefore the root. The s suffix keeps the zero
  // byte, which would otherwise end the literal.
  return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0b";
}

TEST(Nrbf, RunsOfNullsAreReadButCannotOutgrowTheFile) {
  const auto nulls = [](int length, int run) {
    // A string array with id 1 and the given length, filled by a single record that stands for run
    // nulls.
    return Stream("\x11" + Int(1) + Int(length) + "\x0e" + Int(run));
  };
  EXPECT_EQ(Read<Array<std::string>>(nulls(40, 40)).size(), 40u);
  // A few bytes claim over two billion entries, so the length must be refused rather than
  // allocated.
  EXPECT_THAT([&] { Parse(nulls(INT32_MAX, INT32_MAX)); }, ThrowsMessage<Error>(HasSubstr("too long")));
  EXPECT_THAT([&] { Parse(nulls(4, 5)); }, ThrowsMessage<Error>(HasSubstr("overflows")));
}

TEST(Nrbf, NestingCyclesAndReferenceBombsAreRefused) {
  // Arrays of one object each, around a null.
  const auto nested = [](int arrays) {
    std::string records;
    // Each array is the only item of the one before it, with ids counting up from 1.
    for (int id = 1; id <= arrays; ++id) records += "\x10" + Int(id) + Int(1);
    return Stream(records + "\x0a");
  };
  // One array more than the constant still passes; two more is the first depth refused.
  EXPECT_NO_THROW(Parse(nested(kDeepestNesting + 1)));
  for (int arrays : {kDeepestNesting + 2, 20000}) {
    EXPECT_THAT([&] { Parse(nested(arrays)); }, ThrowsMessage<Error>(HasSubstr("too deeply"))) << arrays;
  }

  // The only earlier match becomes the match itself.
  Graph cycle = Parse(Write(MatchRecord{.earlier = {MatchRecord{}}}));
  for (auto& [id, object] : cycle.objects) {
    // Empty lists are skipped, so only the outer match's list is changed. Following it would never
    // end without the depth limit.
    if (object.elementType.name == "Table.Match" && !object.values.empty()) object.values[0] = cycle.root;
  }
  EXPECT_THAT([&] { Read<MatchRecord>(Serialize(cycle)); }, ThrowsMessage<Error>(HasSubstr("too deeply")));

  // The length is stored seven bits to a byte, low bits first: 0x80 gives 0 and continues, 0x40
  // gives 64 * 128 = 8192. With 2000 references of five bytes each, some 18 KB would unfold to
  // 2001 * 8192, over 16 million characters.
  std::string bomb = "\x11" + Int(1) + Int(2001) + "\x06" + Int(2) + "\x80\x40" + std::string(8192, 'x');
  for (int i = 0; i < 2000; ++i) bomb += "\x09" + Int(2);
  EXPECT_THAT([&] { Read<Array<std::string>>(Stream(bomb)); }, ThrowsMessage<Error>(HasSubstr("too large")));
}

}  // namespace
}  // namespace kelvor::nrbf
