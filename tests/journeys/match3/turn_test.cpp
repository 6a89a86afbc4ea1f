/*
 * Plays the single-player table through drags, flicks, hints, time-outs and departures, and checks
 * the board, hands, scores and chips. The fixture brings the app to the table or to the player's
 * first turn, and the player object then reads and plays as a person would. Where the screen is
 * not enough, a journey reaches into the scene for the loop, the board or the result window. Card
 * counts build on the four cards that open the board, with one more for each card played.
 */
#include <cmath>
#include <set>

#include "cardkit/dialogs/confirmation_panel.h"
#include "journeys/match3/match3_journey.h"
#include "lobby/chips/chip_system.h"
#include "match3/game/km3_game_play_loop.h"
#include "match3/hints/hint_controller.h"
#include "match3/pieces/km3_board.h"
#include "match3/ui/kelvor_gold_match_macking_lobby.h"
#include "match3/ui/km3_ui_manager.h"
#include "shell/game/game_manager.h"
#include "shell/settings/player_settings.h"

namespace kelvor::test {
namespace {

using namespace KelvorMatch3;
using MORLAK_KIT::PlayerSettings;

TEST_F(Match3Journey, ADraggedCardIsOnTopAndComesBackFromOffTheBoard) {
  LaunchToFirstTurn();
  const auto hand = player->Hand();
  // Keeps the card pressed, so everything up to the release below happens in mid-drag.
  HoldOver("hand 0", "cell 0,0");
  EXPECT_TRUE(app->Find("drop target")->IsWithin(*app->Find("cell 0,0")));
  const Ref<Node> dragged = app->Find("card " + hand[0]);
  const Node& table = *app->Find("table");
  const auto shown = app->ShownObjects();
  // Shown objects come in drawing order, so the search from the back finds the table's topmost
  // graphic. It must belong to the dragged card.
  const auto topmost = std::find_if(shown.rbegin(), shown.rend(), [&](const Ref<Node>& object) {
    return object->IsWithin(table) && object->Get<Graphic>();
  });
  EXPECT_TRUE((*topmost)->IsWithin(*dragged));

  app->MoveTo(app->CentreOf("opponent name"));
  EXPECT_FALSE(app->Shows("drop target"));
  app->Release();
  app->Wait(0.6);
  EXPECT_EQ(player->Hand(), hand);
  // Still the four opening cards, so the release off the board placed nothing.
  EXPECT_EQ(player->Board().size(), 4u);

  // A drop on a taken cell goes to the nearest empty one.
  app->Drag("hand 0", "cell 2,2");
  app->Wait(0.6);
  EXPECT_EQ(player->Board().size(), 5u);
}

TEST_F(Match3Journey, AFlickTakesTheCardAllTheWay) {
  LaunchToFirstTurn();
  // Noted before the flick, as the hand no longer holds the card afterwards.
  const std::string card = player->Hand()[2];
  player->Flick("hand 2", "cell 4,0");
  app->Wait(0.6);
  EXPECT_EQ((player->Board()[{4, 0}]), card);
}

TEST_F(Match3Journey, TheBoardNamesTheBestCellAndRefusesOneOffTheGrid) {
  // An empty preparation leaves the tutorial on, and the checks below rely on the cards it deals.
  LaunchToFirstTurn({});
  auto& board = InScene<KM3Board>();
  const KM3Player& seat = *InScene<KM3GamePlayLoop>().m_AllPlayers[0];
  const Ref<KM3CardData> queen = seat.GetCardByHolderIndex(0);
  // Below and above the ace and king of hearts are worth the same; the lower cell joined the edge first.
  EXPECT_EQ(board.GetHighestBonusEdgeCell(*queen), std::pair(board.CellAt({1, 3}), 60));

  EXPECT_THROW(board.SetCard(-1, 0, queen, {}, true), std::out_of_range);
  EXPECT_THROW(board.SetCard(0, 8, queen, {}, true), std::out_of_range);
  // Both refused calls must leave the list of open cells as it was.
  EXPECT_EQ(board.OpenCells.size(), 36u);
}

TEST_F(Match3Journey, TheComputerThinksForOneOfTwoTimesAndASeatWithoutABrainLetsItsTurnRunOut) {
  LaunchToFirstTurn();
  KM3Player& opponent = *InScene<KM3GamePlayLoop>().m_AllPlayers[1];
  const auto thinkingTime = [&] {
    const auto ringRuns = [&] { return opponent.m_LoadingPic->fillAmount > 0; };
    player->AwaitTurn();
    player->PlayBest(/*toLose=*/true);
    app->WaitFor(ringRuns);
    // Counts the frames for which the ring is filled and turns them into seconds. With frames of
    // 1/60 second, 150 of them would give 2.5. Rounding to a tenth absorbs a frame more or less at
    // either end.
    int frames = 0;
    for (; ringRuns(); ++frames) app->Step();
    return std::round(frames * Driver::kFrameSeconds * 10) / 10;
  };
  std::set<double> times;
  for (int turn = 0; turn < 8; ++turn) times.insert(thinkingTime());
  // A set holds each time once and in rising order, so eight turns must yield both times and no
  // third.
  EXPECT_THAT(times, testing::ElementsAre(2.5, 3.5));

  opponent.m_PlayerType = PlayerType::NO_BRAIN;
  EXPECT_EQ(thinkingTime(), 30);
  // Four opening cards, eight rounds of two, and the player's card in the ninth round: 21. The
  // seat without a brain adds none.
  EXPECT_EQ(player->Board().size(), 4u + 8 * 2 + 1);
}

TEST_F(Match3Journey, ATurnThatRunsOutPassesWithTheHandWhole) {
  LaunchToFirstTurn();
  const auto hand = player->Hand();
  HoldOver("hand 1", "cell 0,0");
  // The card is still held when the time runs out.
  ASSERT_TRUE(app->WaitFor([&] { return !player->IsMyTurn(); }, 30));
  app->MoveTo(app->CentreOf("cell 0,1"));
  app->Release();
  EXPECT_FALSE(app->Shows("drop target"));
  ASSERT_TRUE(player->AwaitTurn());
  EXPECT_EQ(player->Hand(), hand);
  // Four opening cards and the opponent's one. The held card must not have been dropped on the
  // board.
  EXPECT_EQ(player->Board().size(), 5u);

  // A card that is still gliding back at the time-out does not open the hand again.
  const Image& ring = app->Find("turn ring")->Require<Image>();
  HoldOver("hand 1", "opponent name");
  // Lets go with under half a percent of the ring left, so the turn ends while the card is on its
  // way back. The end of that glide must not give the hand back its freedom to move.
  app->WaitFor([&] { return ring.fillAmount < 0.005f; });
  app->Release();
  app->Wait(1);
  EXPECT_FALSE(InScene<KM3GamePlayLoop>().m_AllPlayers[0]->canMoveCard);
  EXPECT_EQ(player->Hand(), hand);
}

TEST_F(Match3Journey, AssistHintsFromTheNextTurnOnAndItsCellScores) {
  LaunchToFirstTurn();
  app->Tap("assist");
  // Switching assist on during a turn shows nothing until the next one.
  EXPECT_FALSE(app->Shows("hint"));
  player->PlayBest();
  ASSERT_TRUE(player->AwaitTurn());

  // Card and cell are read before the card is picked up, because picking it up removes both marks.
  const std::string card = MORLAK_KIT::CardName(KM3Card(app->Find("hint")->Require<KM3CardData>().Card()));
  const std::string cell = app->Find("ping")->Parent()->Name();
  const int before = player->ShownNumber("player score");
  HoldOver(card, cell);
  EXPECT_FALSE(app->Shows("hint") || app->Shows("ping"));
  app->Release();
  app->Wait(0.7);
  EXPECT_TRUE(app->Find("last card")->IsWithin(*app->Find(cell)));
  // Switched off before the next turn begins, so that turn must come without a hint.
  app->Tap("assist");
  ASSERT_TRUE(player->AwaitTurn());
  EXPECT_GT(player->ShownNumber("player score"), before);
  EXPECT_FALSE(app->Shows("hint"));
}

TEST_F(Match3Journey, AHintEndsWithItsTurnAlsoWhenAssistWasSwitchedOffMeanwhile) {
  LaunchToFirstTurn();
  app->Tap("assist");
  app->Until("hint");
  app->Tap("assist");
  // One second more than a full turn, so the turn is sure to run out. The marks must go with it,
  // although assist is off by then.
  ASSERT_TRUE(app->WaitFor([&] { return !player->IsMyTurn(); }, 31));
  app->Step();
  EXPECT_FALSE(app->Shows("hint") || app->Shows("ping"));
}

TEST_F(Match3Journey, TheOlderHintPulsesOnlyInTheFirstThreeTurns) {
  // Stops before the deal, so the hint controller added below is in place when the first turn
  // begins.
  LaunchToTable();
  auto& loop = InScene<KM3GamePlayLoop>();
  app->Find("table")->Instantiate([&](Node& object) {
    auto& hints = object.Add<HintController>();
    hints.m_Board = loop.m_Board;
    hints.m_GamePlayLoop = loop;
    hints.m_AllPlayers = loop.m_AllPlayers;
    hints.m_BoardHighLight = object.AddChild("old highlight");
  });
  // If both seats' turns count, the player's are the first, third and fifth, so the last look must
  // find no highlight.
  for (const bool hinted : {true, true, false}) {
    ASSERT_TRUE(player->AwaitTurn());
    EXPECT_EQ(app->WaitFor([&] { return app->Shows("old highlight") && app->Shows("anchor highlight"); }, 1),
              hinted);
    player->PlayBest();
  }
}

TEST_F(Match3Journey, ATieGoesToThePlayer) {
  LaunchToFirstTurn();
  // Called before either seat has played, so the points are level. The entry fee left 2800 chips,
  // and the pot of 400 makes 3200.
  InScene<KM3UIManager>().ShowScore(InScene<KM3GamePlayLoop>().m_AllPlayers);
  app->Until("YOU WIN!", 2);
  EXPECT_EQ(Chips(), 3200);
}

TEST_F(Match3Journey, AQuickStartIsUsedUpAndPlayAgainWritesItsOwnKey) {
  LaunchToFirstTurn([] {
    SkipTutorial();
    // Saved before the start, so the table finds the mark of a game to go straight into.
    PlayerSettings::Save("KelvorMatch3Offline", GameSaveData{true});
  });
  EXPECT_EQ(log.Count("ProxyGameStart"), 1);
  InScene<KM3UIManager>().OnPlayAgainClick();
  ArriveIn(scenes::kLobby);
  // The mark that was read is cleared under its own key, while playing again sets one under the
  // other key.
  EXPECT_FALSE(PlayerSettings::Load<GameSaveData>("KelvorMatch3Offline")->IsWasInGame);
  EXPECT_TRUE(PlayerSettings::Load<GameSaveData>("KelvorMatch3")->IsWasInGame);
}

TEST_F(Match3Journey, TheViewsFeeAnimationTakesTheFeeOnce) {
  LaunchToFirstTurn();
  int completions = 0;
  KelvorGoldMatchMackingLobby::instance()->UpdateChipsAnim([&] { ++completions; });
  app->Wait(3);
  EXPECT_EQ(completions, 1);
  // Entering the table took one fee of 200 from 3000 and the animation takes the second. A fee
  // charged twice here would leave 2400.
  EXPECT_EQ(Chips(), 2600);
}

TEST_F(Match3Journey, TheRulesOpenFromTheSettingsAndLeavingCanBeDeclined) {
  LaunchToFirstTurn();
  for (const char* button : {"settings", "rules", "ok", "back", "No"}) app->TapWhenReady(button, 3);
  app->Wait(1);
  player->PlayBest();
  app->Wait(1);
  // Five cards one second after the play: the opponent thinks for at least 2.5 seconds, so its
  // card is not among them yet.
  EXPECT_EQ(player->Board().size(), 5u);
}

// Over the table the key closes what is open, as its own button does, and asks to leave only when nothing is.
TEST_F(Match3Journey, TheBackKeyClosesWhatIsOpenBeforeItAsksToLeave) {
  LaunchToFirstTurn();
  // Each entry lists the buttons that open something and the text that shows it is open.
  const std::pair<std::vector<const char*>, const char*> openings[] = {
      {{"settings"}, "main menu"},
      {{"settings", "rules"}, "rules window"},
      {{"back"}, ConfirmationPanel::DEFAULT_QUIT_MESSAGE}};
  for (const auto& [buttons, shows] : openings) {
    SCOPED_TRACE(shows);
    for (const char* button : buttons) app->TapWhenReady(button, 3);
    app->Until(shows, 1);
    app->Back();
    app->UntilGone(shows, 1);
    app->Wait(1);
    // The press that closed the window must not also raise the question, not even a second later.
    EXPECT_FALSE(app->Shows("Close Game ?"));
  }
  app->Back();
  app->Until("Close Game ?", 1);
  // With the question open, the key answers it like the button that declines.
  app->Back();
  app->UntilGone("Close Game ?", 1);
  app->Wait(1);
  player->PlayBest();
  app->Wait(1);
  EXPECT_EQ(player->Board().size(), 5u);
}

// The question covers the table: a card held as it opens and let go under it is not played.
TEST_F(Match3Journey, ACardLetGoUnderTheQuestionGoesBackToTheHand) {
  LaunchToFirstTurn();
  const auto board = player->Board();
  const auto hand = player->Hand();
  HoldOver("hand 0", "cell 0,0");
  // The question opens while the card is still held over a free cell, so the release that follows
  // would otherwise be a valid play.
  app->Back();
  app->Until("Close Game ?", 1);
  app->Release();
  app->Wait(2);
  EXPECT_EQ(player->Board(), board);
  EXPECT_EQ(player->Hand(), hand);
  EXPECT_EQ(player->ShownNumber("player score"), 0);
  app->TapWhenReady("No");
  app->UntilGone("Close Game ?", 1);
  // The table must take a card again once the question is declined.
  player->PlayBest();
  app->Wait(1);
  EXPECT_EQ(player->Board().size(), 5u);
}

// Whatever is under way must end with the scene; the fixture and the sanitizers judge.
TEST_F(Match3Journey, TheSceneCanBeLeftInAnyPhase) {
  // Leaves without the question, so the scene ends in the very phase the caller has reached.
  const auto leaveAtOnce = [&] { DurvKit::GameManagementSystem::GameManager::instance()->GoToLobby(); };
  const auto reopen = [&] {
    ArriveIn(scenes::kLobby);
    // Lets go of a press that a departure in mid-drag left behind. The wait after it gives
    // leftover timers and animations time to run into the destroyed scene, should there be any.
    app->Release();
    app->Wait(6);
    OpenTable();
  };

  LaunchToFirstTurn({});
  player->Play(0, {4, 3});
  // Leaves while the score of the tutorial's move is being announced.
  app->Until("PURE RUN +60");
  app->Tap("back");
  app->TapWhenReady("Yes");
  reopen();

  // As soon as the cells exist, the scene is left while the table is still being set up.
  app->Until("cell 0,0");
  leaveAtOnce();
  reopen();

  // The next phase on the way in: the seats have appeared but no turn has begun.
  app->Until("player seat");
  leaveAtOnce();
  reopen();

  ASSERT_TRUE(player->AwaitTurn());
  HoldOver("hand 0", "cell 0,0");
  // Leaves with a card in the air.
  leaveAtOnce();
  reopen();

  ASSERT_TRUE(player->AwaitTurn());
  InScene<KM3UIManager>().ShowScore(InScene<KM3GamePlayLoop>().m_AllPlayers);
  app->Wait(1);
  // The key does what the result's button does, which leads to the lobby.
  app->Back();
  ArriveIn(scenes::kLobby);
  // The score card must be gone before the play button below it can be tapped.
  app->UntilGone("score card", 1);
  OpenTable();
  EXPECT_TRUE(player->AwaitTurn());
}

}  // namespace
}  // namespace kelvor::test
