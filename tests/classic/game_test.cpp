// The classic scene by itself, with cards and scores set where a case needs them.
#include <gmock/gmock.h>

#include "app/scenes/scenes.h"
#include "cardkit/cards/card_visual.h"
#include "classic/board/m3_frame.h"
#include "classic/cards/m3_card.h"
#include "classic/cards/m3_deck.h"
#include "classic/game/m3_boot_up_utility.h"
#include "classic/game/m3_game_manager.h"
#include "classic/m3_diagnostics.h"
#include "classic/seats/m3_player.h"
#include "classic/seats/m3_player_pool.h"
#include "classic/ui/m3_ui_manager.h"
#include "platform/engine/scene/scenes.h"
#include "platform/engine/time/clock.h"
#include "platform/storage/files.h"
#include "support/bench/bench.h"

namespace kelvor::Match3 {
namespace {

using enum CARDS;
using enum CARD_TYPE;

// Doubled braces are fmt's way to write one brace. The text is compared with the whole file, so
// key order and spacing count: Record(true, 90) is {"isHowToPlayShown":true,"highScore":90}.
std::string Record(bool shown, int highScore) {
  return fmt::format(R"({{"isHowToPlayShown":{},"highScore":{}}})", shown, highScore);
}

// Fixture that opens the classic scene on a chosen stored record. Table, Person and Computer look
// their objects up anew on each call, because a test may open the scene several times and an older
// reference would not follow.
class ClassicGame : public test::Bench {
 protected:
  void OpenScene(const std::optional<std::string>& record) {
    // The old scene is unloaded and given a frame to go before the record changes, so two classic
    // scenes do not overlap and the old one does not meet the new record.
    if (app.IsLoaded(scenes::kClassic)) {
      Use<Scenes>().Unload(scenes::kClassic);
      app.Step();
    }
    // The record must be in place before the scene opens, as the scene decides by it what to show
    // first. No value means no file at all.
    record ? ReplaceFile(file, *record) : RemoveFile(file);
    Open(scenes::BuildClassicScene, scenes::kClassic);
  }

  // Until the start cards lie, just before the first turn.
  void Deal(int highScore = 0) {
    OpenScene(Record(true, highScore));
    app.Wait(3.4);
  }

  void AwaitTurnOf(M3Player& seat) {
    // A failed ASSERT in a helper returns from the helper alone, so the calling test goes on and
    // reports its own failures too.
    ASSERT_TRUE(app.WaitFor([&] { return seat.IsPlayable(); }));
  }

  static M3Table& Table() { return *M3Table::instance(); }
  static M3Player& Person() { return *M3gameManager::instance()->player1Loc->GetInChildren<M3Player>(); }
  static M3Player& Computer() { return *M3gameManager::instance()->player2Loc->GetInChildren<M3Player>(); }

  // Puts a card straight into a cell without a seat playing it, so a case can prepare lines
  // without spending turns.
  static void Lay(M3_CELLS cell, M3_CARD card) {
    Node& view = *M3Card(M3GenericCards(card), Table().node(), {}, false, true, {}).cardObj;
    Table().AddCardToTable(cell.row, cell.column, view, card, {});
  }

  // Ends because each pass takes the cell that was reported empty. The cards are all default ones,
  // since just the lack of room matters.
  static void FillBoard() {
    while (Table().HasEnoughRoom()) Lay(Table().GetEmptyRowColumn(), {});
  }

  const std::string file = data / "MATCH3.settings";
};

TEST_F(ClassicGame, TheRecordDecidesBetweenRulesAndGame) {
  struct Case {
    std::optional<std::string> found;
    bool rules;
    std::string left;
  };
  // The rules show unless the record says they were shown, and showing them sets the flag. A known
  // high score survives this, 250 staying 250, while a missing or cut-off record starts again from
  // 0.
  for (const Case& c : {Case{std::nullopt, true, Record(true, 0)},
                        {Record(false, 250), true, Record(true, 250)},
                        {Record(true, 90), false, Record(true, 90)},
                        {"{\"isHowToPl", true, Record(true, 0)}}) {
    SCOPED_TRACE(c.found.value_or("no file"));
    OpenScene(c.found);
    app.Wait(1.4);
    // The choice falls between 1.4 and 1.9 seconds after opening, so before that neither the rules
    // nor the game may be seen.
    EXPECT_FALSE(app.Shows("ok") || app.Shows("You"));
    app.Wait(0.5);
    EXPECT_EQ(app.Shows("ok"), c.rules);
    EXPECT_EQ(app.Shows("You"), !c.rules);
    EXPECT_EQ(ReadFile(file), c.left);
  }
  // Just the last case has a record that cannot be parsed. Its text is kept under another name and
  // not simply overwritten.
  EXPECT_TRUE(FileExists(file + ".damaged"));
}

TEST_F(ClassicGame, RulesOpenedJustBeforeTheFirstRunStillLeadToTheGame) {
  OpenScene(std::nullopt);
  app.Wait(1.3);
  // At 1.3 seconds the first-run rules are still to come. They must replace the sheet opened by
  // hand, whose "close" would not start the game as "ok" does.
  app.Tap("rules");
  app.Wait(1);
  EXPECT_FALSE(app.Shows("close"));
  app.Tap("ok");
  app.Until("You", 1);
}

TEST_F(ClassicGame, TheOpeningDealUsesEachCardOnceAndASecondStartChangesNothing) {
  Deal();
  // A second start must not seat anyone again or deal once more, so the seat still holds one child
  // and the card counts below still add up.
  M3UIManager::instance()->StartGame();
  EXPECT_EQ(M3gameManager::instance()->player1Loc->ChildCount(), 1);
  EXPECT_EQ(Table().GetOpenCells().size(), 31u);
  // These are the twelve cells around the start square of rows 2 and 3, columns 2 and 3. Their
  // order is compared as well, because it decides between equal scores.
  const CellList edge{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {3, 1}, {4, 1},
                      {4, 2}, {4, 3}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};
  EXPECT_TRUE(std::ranges::equal(Table().GetHigherPriorityCells(), edge));

  CardList all = M3Deck::instance()->GetCards();
  EXPECT_EQ(all.size(), 40u);
  // The 40 cards in the deck, the 4 on the table and the 8 in the two hands make 52. The
  // permutation check then fails on a card that is missing or dealt twice.
  for (const auto [row, column] : Table().GetCloseCells()) all.push_back(Table().GetM3_Cards()[row][column]);
  for (M3Player* seat : {&Person(), &Computer()}) {
    std::ranges::copy(seat->GetPlayerPool()->GetM3_CARDs(), std::back_inserter(all));
    for (const Ref<Node>& card : seat->GetPlayerPool()->GetCards()) {
      const auto& view = card->Require<MORLAK_KIT::CardVisual>();
      // The person's cards are face up and can be dragged; the computer's are neither.
      EXPECT_EQ(M3Globals::IsRevealed(view), seat == &Person());
      EXPECT_EQ(view.OnDragEvent.HasListeners(), seat == &Person());
    }
  }
  EXPECT_TRUE(std::ranges::is_permutation(all, M3Globals::Get52Cards()));
}

TEST_F(ClassicGame, ThePersonBeginsTwoGamesInThree) {
  constexpr int kGames = 45;
  int begun = 0;
  for (int game = 0; game < kGames; ++game) {
    OpenScene(Record(true, 0));
    // At ten times the speed, half a second of waiting covers five seconds of play, enough to get
    // through the deal to the first turn.
    Use<Clock>().SetTimeScale(10);
    app.Wait(0.5);
    // Exactly one of the two may be on turn, so counting the person's turns also gives the
    // computer's.
    ASSERT_NE(Person().IsPlayable(), Computer().IsPlayable());
    begun += Person().IsPlayable();
  }
  // Two thirds of 45 is 30, so 24 to 36 pass. An even chance would average 22.5, outside that
  // range.
  EXPECT_NEAR(begun, kGames * 2 / 3, 6);
}

TEST_F(ClassicGame, TheComputerTakesTheLaterOfEqualCellsAndOfEqualCards) {
  Deal();
  // The seeded start cards: the ten of hearts and six of spades in row 2, the seven and six of hearts below.
  const auto& grid = Table().GetM3_Cards();
  EXPECT_EQ(std::tuple(grid[2][2], grid[2][3], grid[3][2], grid[3][3]),
            std::tuple(M3_CARD{TEN, HEART}, M3_CARD{SIX, SPADE}, M3_CARD{SEVEN, HEART}, M3_CARD{SIX, HEART}));
  // Each cell around them closes one line with two of them, and each pair of them is closed by two cells:
  // 1,1 and 4,4 close TH 6H; 1,2 and 4,2 TH 7H; 1,3 and 4,3 6S 6H; 2,1 and 2,4 TH 6S; 3,1 and 3,4 7H 6H;
  // 4,1 and 1,4 6S 7H. The later in the list of cells, 1,1 1,2 1,3 2,1 3,1 4,1 4,2 4,3 1,4 2,4 3,4 4,4, wins.
  struct Case {
    M3_CARD card;
    // Row, column and score of the best cell.
    std::array<int, 3> best;
  };
  // Scores by line: three of a kind 100, run in one suit 60, run 40, one suit 20, pair 10. The six
  // of clubs joins both sixes at 4,3 for 100. The seven of clubs can pair a seven or the sixes in
  // several lines for 10, and 3,4 is the latest of those cells. The nine of clubs matches nothing
  // and takes the pair already lying there.
  for (const Case& c : {Case{{SIX, CLUB}, {4, 3, 100}},
                        {{EIGHT, HEART}, {3, 4, 60}},
                        {{EIGHT, SPADE}, {3, 4, 40}},
                        {{NINE, HEART}, {4, 4, 20}},
                        {{NINE, CLUB}, {4, 3, 10}},
                        {{SEVEN, CLUB}, {3, 4, 10}}}) {
    EXPECT_EQ(M3Globals::GeRowColumnWithBestScore(c.card), c.best)
        << static_cast<int>(c.card.value) << " " << static_cast<int>(c.card.type);
  }

  M3PlayerPool& hand = *Computer().GetPlayerPool();
  // With the whole hand alike, each card scores 20 at 4,4. The views are left as they were, so the
  // node found on the table tells which of the equal cards was chosen.
  std::ranges::fill(hand.GetM3_CARDs(), M3_CARD{NINE, HEART});
  const Ref<Node> last = hand.GetCards().back();
  ASSERT_TRUE(app.WaitFor([] { return Table().GetCloseCells().size() == 5; }));
  EXPECT_EQ(Table().GetCadrs()[4][4], last);
}

TEST_F(ClassicGame, APointOnTheEdgeBetweenTwoCellsIsInTheLaterOnly) {
  Deal();
  const auto centre = [](int row, int column) {
    return Table().GetFrame(row, column)->ChildAt(0).Position();
  };
  // Halfway between two centres is the shared edge. The point must belong to one cell, or a card
  // dropped there would have two targets or none.
  EXPECT_EQ(Table().GetNerestRowColumn((centre(1, 1) + centre(2, 1)) * 0.5f), (M3_CELLS{2, 1}));
}

TEST_F(ClassicGame, LinesAreCountedInTurnAndTheirComboIsPaidBeforeTheTurnEnds) {
  Deal();
  AwaitTurnOf(Person());
  // The prepared cards make two lines through cell 6,0. With the seven of hearts there, the row
  // reads 7 7 K, a pair for 10, and the column 9 8 7, a run for 40.
  Lay({6, 1}, {SEVEN, CLUB});
  Lay({6, 2}, {KING, SPADE});
  Lay({5, 0}, {EIGHT, CLUB});
  Lay({4, 0}, {NINE, SPADE});
  // The card's value is changed before the drag, so that the drop is scored with the seven.
  Person().GetPlayerPool()->GetM3_CARDs()[0] = {SEVEN, HEART};
  app.Drag("hand 0", "cell 6,0");

  struct Moment {
    double after;
    const char* message;
    int score;
    bool masked;
  };
  // The waits add up to checks at 0.5, 2.5, 4.5, 5.5 and 8.5 seconds. Two lines give 10 + 40 = 50,
  // the combo doubles that to 100, and this is added to the 50 already paid, giving 150.
  for (const Moment& m : {Moment{0.5, "PAIR +10", 10, true},
                          {2, "RUN +40", 50, true},
                          {2, "COMBO X2", 50, false},
                          {1, "TOTAL 100", 150, false},
                          {3, "TOTAL 100", 150, false}}) {
    app.Wait(m.after);
    EXPECT_TRUE(app.Shows(m.message)) << m.message;
    EXPECT_EQ(Person().GetScore(), m.score) << m.message;
    EXPECT_EQ(app.Shows("mask"), m.masked) << m.message;
    // The laid card carries its own canvas exactly while the mask is up.
    EXPECT_EQ(Table().GetCadrs()[6][0]->Get<Canvas>() != nullptr, m.masked) << m.message;
    EXPECT_FALSE(Person().IsPlayable() || Computer().IsPlayable()) << m.message;
  }
  app.Wait(1);
  EXPECT_TRUE(Computer().IsPlayable());
  EXPECT_FALSE(app.Shows("notice"));
}

TEST_F(ClassicGame, TheResultRanksATieForTheComputerAndKeepsTheBestScoreOfEither) {
  struct Case {
    int person, computer, storedBefore, storedAfter;
    const char* personsRank;
  };
  // On 120 to 120 the person comes second. The stored score becomes the highest of the old one and
  // both results: 100 rises to 120, the computer's 140 is kept too, and 300 stays.
  for (const Case& c :
       {Case{120, 120, 100, 120, "rank 2"}, {80, 140, 0, 140, "rank 2"}, {90, 10, 300, 300, "rank 1"}}) {
    Deal(c.storedBefore);
    Person().SetScore(c.person);
    Computer().SetScore(c.computer);
    // A full board is what ends the game, so no seat has to play a turn here.
    FillBoard();
    app.Until("score card", 2);
    app.Wait(0.5);
    const Text& name = app.Find(std::string(c.personsRank) + " name")->Require<Text>();
    EXPECT_EQ(name.GetText(), "You");
    EXPECT_EQ(name.color, kWhite);
    EXPECT_FALSE(app.Shows("rank 3"));
    EXPECT_EQ(ReadFile(file), Record(true, c.storedAfter));
  }
  EXPECT_EQ(log.Count("#M3: GAME DONE!\n\n"), 3);

  RemoveFile(file);
  // Without a record, the save leaves a fresh one with default values and does not enter the 500.
  M3BootUpUtility::SaveHighScore(500);
  EXPECT_EQ(ReadFile(file), Record(false, 0));
}

TEST_F(ClassicGame, TheDiagnosticsNameCardsAndLightOnlyCellsOnTheBoard) {
  Deal();
  M3Console::DebugM3_CARDS({{ACE, CLUB}, {QUEEN, HEART}});
  // The index counts from 0, so the queen is 1, and the suit is printed before the value.
  EXPECT_EQ(log.Count("INDEX: 1 ,HEART ,QUEEN\n\n"), 1);

  // This direction has its centre cell in the middle of a diagonal. From the corner 0,0 one end
  // falls off the board and must be skipped, leaving 0,0 and 1,1.
  M3Debugger::DebugCellsDirection({0, 0}, DIRECTION::CENTER_OBTUSE);
  app.Wait(0.5);
  CellList lit;
  for (const M3_CELLS cell : Table().GetOpenCells()) {
    if (Table().GetFrame(cell.row, cell.column)->Require<M3Frame>().loadingImg->fillAmount > 0)
      lit.push_back(cell);
  }
  EXPECT_EQ(lit, (CellList{{0, 0}, {1, 1}}));
}

}  // namespace
}  // namespace kelvor::Match3
