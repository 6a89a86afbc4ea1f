// The flow of a match and its saved file. Every seat plays by itself here.
#include <gmock/gmock.h>

#include <filesystem>

#include "cardkit/tricks/sample/sample_game.h"
#include "platform/engine/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/saved_files.h"
#include "support/bench/bench.h"
#include "support/bench/other_users_file.h"

namespace kelvor::test::sample {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

constexpr int kHandsInAGame = 12;

// Keeps one data folder through a whole test, so a second Start() finds what the run before it
// saved. `options` is copied into the scene as it is built, so a change counts only from the next
// Start().
class TrickMatch : public testing::Test {
 protected:
  // The app goes first, while the folder and the log still exist, and the exception check in
  // Stop() can still fail the test before the log's end is printed.
  ~TrickMatch() override {
    Stop();
    PrintEndOfLogIfFailed(log);
  }

  // Starts the app anew, each time with other chance.
  void Start() {
    Stop();
    app = std::make_unique<Driver>(++seed,
                                   Application{.dataFolder = data.Path(), .shareFolder = FindShareFolder()});
    Use<Scenes>().Open("game_scene", [&](Node& root) { table = BuildTable(root, options); });
    app->Step();
  }
  void Stop() {
    if (!app) return;
    EXPECT_EQ(app->engine().EscapedExceptions(), expectedExceptions);
    app.reset();
  }
  // A throw, unlike an EXPECT, ends the test here, so no caller goes on with a match that never
  // reached its state.
  void RunUntil(const std::function<bool()>& condition) {
    if (!app->WaitFor(condition)) throw std::runtime_error("The match stands still");
  }
  // Counts from the last Start(), as each new table begins with an empty list: PlayHands(2) and
  // then PlayHands(3) waits for one more hand, not three.
  void PlayHands(int count) {
    RunUntil([&] { return std::ssize(table->hands) >= count; });
  }
  void PlayToEnd() {
    RunUntil([&] { return !table->totals.empty(); });
  }
  std::vector<int> SeatsPlayed() const {
    std::vector<int> seats;
    for (const Table::Hand& hand : table->hands) seats.push_back(hand.seat);
    return seats;
  }
  SampleRecord Saved() const { return Decode(ReadFile(file).value()); }

  TempFolder data;
  const std::string file = data / kSaveFile;
  LogCapture log;
  Options options;
  int seed = 0;
  int expectedExceptions = 0;
  std::unique_ptr<Driver> app;
  Ref<Table> table;
};

TEST_F(TrickMatch, SeatsPlayInTurnTheWinnerLeadsAndTheLeadMovesOnWithEachGame) {
  Start();
  EXPECT_TRUE(table->node().Find("Player 3")->Get<Player>());
  PlayHands(kHandsInAGame);
  // Read now, since the second game has rounds of its own and the file is gone at the end. The
  // twelfth hand has only just been noted, so the third round is not yet among the finished ones.
  const RoundList rounds = Saved().rounds;
  ASSERT_EQ(rounds.size(), 2);
  PlayToEnd();

  const std::vector<int> seats = SeatsPlayed();
  ASSERT_EQ(seats.size(), 2 * kHandsInAGame);
  EXPECT_THAT((std::vector{seats[0], seats[4], seats[8], seats[12]}),
              ElementsAre(0, rounds[0]->winnerPlayerIndex, rounds[1]->winnerPlayerIndex, 1));
  // hand / kSeats * kSeats is the first hand of the same round. For hand 6 that is hand 4, and
  // adding 6 or 2 to its seat gives the same result modulo 4.
  for (int hand = 0; hand < std::ssize(seats); ++hand)
    EXPECT_EQ(seats[hand], (seats[hand / kSeats * kSeats] + hand) % kSeats);
  EXPECT_EQ(table->calls.size(), 2 * kSeats);
  EXPECT_FALSE(FileExists(file));
  for (const Ref<CardPool>& pool : table->pools) EXPECT_THAT(pool->InstantiatedCards(), IsEmpty());
}

TEST_F(TrickMatch, StoppedAnywhereItResumesFromItsFileAndEndsTheSame) {
  // Every state that the file goes through, the last score board's included.
  struct Stopover {
    std::string file;
    int handsPlayed;
  };
  std::vector<Stopover> stops;
  Start();
  // The condition is also the recorder: at each check it keeps the file's bytes if they differ
  // from those kept last.
  RunUntil([&] {
    const auto bytes = ReadFile(file);
    if (bytes && (stops.empty() || stops.back().file != *bytes)) {
      const SampleRecord record = Decode(*bytes);
      const std::size_t running = record.round ? record.round->playedCards.size() : 0;
      // One finished game, one finished round and two cards on the table make 12 + 4 + 2 = 18
      // hands.
      stops.push_back({*bytes, static_cast<int>(record.games.size() * kHandsInAGame +
                                                record.rounds.size() * kSeats + running)});
    }
    return !table->totals.empty();
  });
  const std::vector<Table::Hand> hands = table->hands;
  const std::vector<float> totals = table->totals;
  // One state for each hand and one more for each game: 24 + 2 = 26.
  ASSERT_EQ(stops.size(), hands.size() + options.games);

  for (const Stopover& stop : stops) {
    SCOPED_TRACE(stop.handsPlayed);
    ReplaceFile(file, stop.file);
    Start();
    PlayToEnd();
    // The resumed table lists only its own hands, so they must equal the rest of the uninterrupted
    // match. This can hold under another seed because a deal depends on the game's number alone.
    EXPECT_EQ(table->hands, std::vector(hands.begin() + stop.handsPlayed, hands.end()));
    EXPECT_EQ(table->totals, totals);
    EXPECT_FALSE(FileExists(file));
  }
}

TEST_F(TrickMatch, AResumedRoundShowsItsPlayedCardsAndAsksForNoCalls) {
  options.plainSeats = {kTop};
  Start();
  PlayHands(3);
  const std::vector<Table::Hand> before = table->hands;
  EXPECT_EQ(table->calls.size(), 3);
  EXPECT_THAT(Saved().calls, ElementsAre(Key(kClient), Key(kRight), Key(kLeft)));

  Start();
  app->Wait(0.5);
  // Only two of the three hands are back on the table. The third was noted as its card set off and
  // had not reached the file, so it is played again below.
  for (const Table::Hand& hand : {before[0], before[1]}) {
    const Node& card = *app->Find(hand.card);
    EXPECT_EQ(card.LocalPosition(), table->pools[hand.seat]->target->LocalPosition());
    EXPECT_EQ(card.Scale(), table->pools[hand.seat]->CardPlayedScaling);
    EXPECT_FALSE(card.Require<CardVisual>().Flipped());
  }
  PlayHands(1);
  EXPECT_EQ(table->hands[0], before[2]);
  EXPECT_THAT(table->calls, IsEmpty());
}

TEST_F(TrickMatch, AFileThatCannotBePlayedOnIsSetAside) {
  Start();
  PlayHands(6);
  const std::string good = *ReadFile(file);
  const auto changed = [&](void (*change)(SampleRecord&)) {
    SampleRecord record = Decode(good);
    change(record);
    return Encode(record);
  };
  // Some are no whole SampleRecord; others decode but hold a state that no match can be in, such
  // as a seat 7, a winner -1 or a current round that is also a finished one.
  const std::string bad[] = {
      "",
      good.substr(0, good.size() / 2),
      nrbf::Write(GameData()),
      changed([](SampleRecord& r) { r.held[7] = r.held[0]; }),
      changed([](SampleRecord& r) { r.held[0] = nullptr; }),
      changed([](SampleRecord& r) { r.held[0]->front() = nullptr; }),
      changed([](SampleRecord& r) { r.held[0]->front()->SetValue(99); }),
      changed([](SampleRecord& r) { r.rounds[0]->winnerPlayerIndex = -1; }),
      changed([](SampleRecord& r) { r.round = r.rounds[0]; }),
      changed([](SampleRecord& r) { r.calls.erase(1); }),
  };
  for (const std::string& bytes : bad) {
    ReplaceFile(file, bytes);
    Start();
    EXPECT_EQ(ReadFile(file + ".damaged"), bytes);
    EXPECT_EQ(table->deals, 1);
    // Otherwise the next turn of the loop could find this copy in place of its own.
    RemoveFile(file + ".damaged");
  }
}

// The match cannot begin, and nothing is saved in the file's place.
TEST_F(TrickMatch, AFileThatCannotBeReadNowIsLeftAsItIs) {
  Start();
  PlayHands(6);
  // Closed here, while expectedExceptions is still 0, so that the first run is checked against
  // none.
  Stop();
  const auto saved = ReadFile(file);
  {
    const OtherUsersFile locked(file);
    expectedExceptions = 1;
    Start();
    app->Wait(1);
    EXPECT_EQ(table->deals, 0);
    Stop();
  }
  EXPECT_EQ(ReadFile(file), saved);
  EXPECT_FALSE(FileExists(file + ".damaged"));
}

TEST_F(TrickMatch, AFailedSaveKeepsTheOldFileAndTheMatchPlaysOnUntilTheSaveCanBeWritten) {
  Start();
  PlayHands(2);
  const auto before = ReadFile(file);
  // A directory in the place of the .new file makes the saves fail for as long as it stands.
  std::filesystem::create_directory(file + ".new");
  PlayHands(3);
  EXPECT_EQ(ReadFile(file), before);
  std::filesystem::remove(file + ".new");
  app->Wait(SavedFiles::kRetrySeconds);
  EXPECT_NE(ReadFile(file), before);
  EXPECT_NO_THROW(Saved());
}

TEST_F(TrickMatch, ADeclinedResumeStartsAfresh) {
  Start();
  PlayHands(kHandsInAGame + 2);
  options.acceptsResume = false;
  Start();
  EXPECT_EQ(log.Count("Data Deleted"), 1);
  EXPECT_THAT(Saved().games, IsEmpty());
  PlayHands(1);
  EXPECT_EQ(table->hands[0].seat, 0);
}

TEST_F(TrickMatch, WithoutResumingOnlyFinishedGamesAreKeptAndWithoutSavingNothingIs) {
  options = {.cardsEach = 1, .games = 3, .hasCalls = false, .resumeGame = false, .acceptsResume = false};
  Start();
  PlayHands(kSeats);
  EXPECT_FALSE(FileExists(file));
  PlayHands(kSeats + 2);
  const auto afterOneGame = ReadFile(file);

  options.resumeGame = true;
  options.shouldSaveGameData = false;
  Start();
  PlayHands(kSeats + 1);
  // The kept game counts although acceptsResume is still false: seat 1 leads the second game and
  // seat 2 the third.
  EXPECT_THAT(SeatsPlayed(), ElementsAre(1, 2, 3, 0, 2));
  EXPECT_THAT(table->calls, IsEmpty());
  EXPECT_EQ(ReadFile(file), afterOneGame);
}

TEST_F(TrickMatch, AnInvalidGameIsNotScoredAndLeavesNothingToTheNextDeal) {
  options = {.cardsEach = 1, .gamesAreValid = false};
  Start();
  app->Wait(5);
  EXPECT_EQ(table->hands.size(), kSeats);
  EXPECT_EQ(table->gamesFinished, 0);
  EXPECT_THAT(Saved().games, IsEmpty());

  Start();
  EXPECT_THAT(Saved().rounds, IsEmpty());
  PlayHands(1);
  EXPECT_EQ(table->calls.size(), kSeats);
}

TEST_F(TrickMatch, ADismissedGameIsDealtAgainFromANewDeckWithTheSameLead) {
  Start();
  table->game->Dismiss();
  EXPECT_THAT(Saved().held, IsEmpty());
  app->Wait(0.9);
  EXPECT_EQ(table->deals, 1);
  PlayHands(1);
  EXPECT_EQ(table->deals, 2);
  EXPECT_EQ(table->decksBuilt, 2);
  EXPECT_EQ(table->hands[0].seat, 0);
  // The top seat has not played yet, so its pool holds exactly the new hand. Cards left over from
  // the first deal would make it six.
  EXPECT_EQ(table->pools[kTop]->RevealedCards.size(), options.cardsEach);
}

TEST_F(TrickMatch, ASkippedGameIsScoredAndItsForcedLeadSurvivesARestart) {
  options.fixedResult = GameData{{{0, 5}, {1, 6}, {2, 7}, {3, 8}}};
  Start();
  table->game->SkipAndPassLeadBehind(2);
  app->Wait(1.4);
  EXPECT_EQ(table->gamesFinished, 0);
  PlayHands(3);
  EXPECT_THAT(SeatsPlayed(), ElementsAre(3, 0, 1));

  Start();
  PlayHands(2);
  // Seat 1's hand was noted but had not reached the file, so it comes again.
  EXPECT_THAT(SeatsPlayed(), ElementsAre(1, 2));
  PlayToEnd();
  // The fixed result counts twice, for the skipped game and for the played one: 5 + 5 = 10 for
  // seat 0.
  EXPECT_THAT(table->totals, ElementsAre(10, 12, 14, 16));
}

}  // namespace
}  // namespace kelvor::test::sample
