// The earlier seat and the stand-ins for the network, on the online scene's table without its room
// connection.
#include "app/scenes/table/table_look.h"
#include "online/game/communicator.h"
#include "online/game/km3mp_game_play_loop.h"
#include "online/legacy/km3mp_communicator.h"
#include "online/legacy/km3mp_player_legacy.h"
#include "online/legacy/km3mp_server_mimic.h"
#include "online/ui/km3mp_ui_manager.h"
#include "platform/ui/effects/shine.h"
#include "server/memory/memory_network.h"
#include "support/bench/bench.h"
#include "support/online/online_journey.h"

namespace kelvor::test {
namespace {
using namespace KelvorMatch3MP;
using testing::ElementsAre;

// Opens the online table with no room behind it. The communicator is taken out while the scene is
// still being built, before anything in it wakes, so it makes no connection.
class Unwired : public OnlineJourney {
 protected:
  Unwired() {
    LaunchToLobby();
    EnterAsGuest();
    Use<Scenes>().Unload(scenes::kLobby);
    app->Step();
    root = Use<Scenes>().Open("table", [](Node& scene) {
      scenes::BuildOnlineScene(scene);
      scene.GetInChildren<Communicator>()->DestroyImmediate();
    });
    app->Step();
    // The driver looks at the table, so it is made only after a step has let the scene start.
    player.emplace(*app);
  }

  KM3MPBoard& Board() { return InScene<KM3MPBoard>(); }

  Ref<Node> root;
};

class LegacySeat : public Unwired {
 protected:
  // The start cards are the ace to four of clubs.
  LegacySeat() {
    // The cells are laid out over time, so the cards are placed in the callback that follows, and
    // the second's wait lets both finish.
    Board().CreateCells([&] { Board().InitBoardWith4CardsMP(std::span(pack).first(4), {}); });
    app->Wait(1);
  }

  // Adds a seat next to the table's own ones. Its type, UI manager and look are set inside the
  // builder, because the object wakes when the builder returns.
  KM3MPPlayerLegacy& Sit(PlayerType type) {
    Node& place = root->Find("seats")->Instantiate([&](Node& object) {
      auto& seat = object.Add<KM3MPPlayerLegacy>();
      seat.SetPlayerType(type);
      seat.uIManager = InScene<KM3MPUIManager>();
      scenes::AddSeatLook(seat,
                          type == PlayerType::LOCAL_PLAYER ? scenes::SeatSide::Near : scenes::SeatSide::Far);
    });
    return place.Require<KM3MPPlayerLegacy>();
  }

  // Being a member, the pack is filled before the constructor's body runs, which already deals
  // from it. Index 0 is the ace of clubs, so index 4 is the five.
  const KelvorCards pack = KM3MPServerMimic::BuildDeck();
};

TEST_F(LegacySeat, PlaysWholeTurnsFromItsOwnDeckWithoutScoring) {
  auto& deck = root->Add<KM3MPDeck>();
  deck.Init();
  // Of the 13 cards the two seats take four each, which leaves five to draw from.
  deck.Cards().resize(13);  // Clubs, so that every card can score.
  KM3MPPlayerLegacy& human = Sit(PlayerType::LOCAL_PLAYER);
  KM3MPPlayerLegacy& computer = Sit(PlayerType::VIRTUAL_PLAYER);
  int turns = 0;
  for (KM3MPPlayerLegacy* seat : {&human, &computer}) {
    seat->AddPlayerName("Kim");
    seat->Add4Cards(deck);
  }
  // The local seat ignores the name it is given and shows "You".
  EXPECT_EQ(human.Name(), "You");
  EXPECT_EQ(computer.Name(), "Kim");

  human.PlayCard(Board(), [&] { ++turns; });
  ASSERT_TRUE(player->AwaitTurn());
  player->PlayBest();
  // The move is worth points by the driver's own count, so the seat's score of 0 is not due to a
  // worthless card.
  ASSERT_GT(player->myPoints, 0);
  ASSERT_TRUE(app->WaitFor([&] { return turns == 1; }, 20));
  EXPECT_EQ(human.Score(), 0);

  computer.PlayCard(Board(), [&] { ++turns; });
  // The computer's card leaves its hand between 2.4 and 3.6 seconds after its turn begins. The
  // pause before it is part of the turn.
  app->Wait(2.4);
  EXPECT_EQ(computer.GetCards().size(), 4u);
  app->Wait(1.2);
  EXPECT_EQ(computer.GetCards().size(), 3u);
  ASSERT_TRUE(app->WaitFor([&] { return turns == 2; }, 20));
  // Six closed cells are the four start cards and one card from each seat.
  EXPECT_EQ(Board().CloseCells.size(), 6u);
  // Ten cards are gone: eight dealt and one drawn by each seat after its turn.
  EXPECT_EQ(deck.CardCount(), 13 - 10);
}

TEST_F(LegacySeat, SendsTakesBackAndReplaysInAServersTurns) {
  KM3MPPlayerLegacy& seat = Sit(PlayerType::LOCAL_PLAYER);
  seat.globalPlayerpoolIndex = 1;
  std::vector<int> sent, ended;
  CardPlayedEvent played;
  played.Add(&lifetime, [&](int index, int card, const KelvorCard& face, int row, int column, float) {
    sent = {index, card, face.Value(), row, column};
  });
  seat.OnPlayerAnimationDoneObservers.Add(&lifetime, [&](int index) { ended.push_back(index); });
  // The stock gets 24 cards from the five of clubs on, and its first four make up the hand.
  seat.AddStockCardsMP({pack.begin() + 4, pack.begin() + 28});
  // This is a copy, taken before the play changes the board, to compare with after the card is
  // taken back.
  const auto edgesAtStart = Board().EdgeCells;

  // The seat has to be unlocked before it can play, and its own play locks it again.
  seat.UnlockPlayerMP();
  seat.GetClientPlayingCardMP(played, Board());
  seat.StartTimer(Board());
  app->Wait(1);
  const Vec2 target = app->CentreOf("cell 2,4");
  app->PressAt(app->CentreOf("hand 2"));
  app->MoveTo(target);
  EXPECT_TRUE(app->Shows("drop target"));
  EXPECT_FALSE(app->Find("cell 2,4")->Require<Shine>().IsEnabled());
  app->Release();
  // In order: seat 1, hand slot 2, the card's value 7, row 2 and column 4. Slot 2 holds the seven
  // because the hand starts with the five.
  EXPECT_THAT(sent, ElementsAre(1, 2, 7, 2, 4));
  app->Until("COLOR +20");
  app->Wait(3);
  EXPECT_THAT(ended, ElementsAre(1));
  EXPECT_TRUE(seat.Islockrd() && !seat.IsEngage());

  // Takes back the last play, as after a server's refusal: the card returns to its slot, the edge
  // cells are as before, and the cell is open again, now last in the list.
  seat.ResolveInvalidCardPlayMP(Board(), {});
  app->Wait(0.5);
  EXPECT_THAT(player->Hand(), ElementsAre("5C", "6C", "7C", "8C"));
  EXPECT_EQ(Board().EdgeCells, edgesAtStart);
  EXPECT_EQ(Board().OpenCells.back(), Board().CellAt({2, 4}));

  // Plays slot 1, the six of clubs, to row 0 and column 0 without any input. It ends like the
  // player's own move, so the observers hear of seat 1 a second time.
  EXPECT_TRUE(seat.MimicAIPlayingMP(1, 0, 0, Board()));
  app->Wait(1);
  seat.GetNewCardFromStock();
  EXPECT_EQ(player->Board().at({0, 0}), "6C");
  // Slot 1 now refers to stock card 4, the first one not dealt yet. The other slots keep their
  // cards.
  EXPECT_THAT(seat.m_AllCardIndexInStock, ElementsAre(0, 4, 2, 3));
  EXPECT_THAT(ended, ElementsAre(1, 1));
}

TEST_F(Unwired, ABotMayOwnUpAfterHalfAMinuteOrMoreAndThenHidesAgain) {
  KelvorPlayer& seat = *KM3MPPlayerPool::instance()->m_AllPlayers[1];
  // Several at once, so that one of them is all but sure to.
  for (int i = 0; i < 10; ++i) seat.BotProfileSync("Noor", "");
  const auto isMarked = [&] { return seat.Name() != "Noor"; };
  // The mark must not appear in the first 29.9 seconds and has to within the 51 after that. It is
  // gone again at most 91 seconds later.
  EXPECT_FALSE(app->WaitFor(isMarked, 29.9));
  EXPECT_TRUE(app->WaitFor(isMarked, 51));
  EXPECT_EQ(seat.Name(), "Noor (Bot)");
  app->Wait(91);
  EXPECT_FALSE(isMarked());
}

TEST_F(Unwired, TheMimicDrivesTheControllerAndItsEmptyScoreListIsRefused) {
  auto& mimic = root->Add<KM3MPServerMimic>();
  // The mimic stands in for the server by calling the controller directly, so it has to be given
  // one before its first call.
  auto& controller = *(mimic.gameController = InScene<KM3MPGameController>());
  mimic.ClientReady();
  mimic.ServerGameInit();
  for (int turn = 0; turn < 8; ++turn) {
    mimic.ServerTogglePlayer();
    mimic.ServerAIPlayed();
    // Each turn gets 32 seconds to run its course before the next one is announced.
    app->Wait(32);
  }
  EXPECT_EQ(player->Board().at({2, 3}), "AC");
  EXPECT_TRUE(player->Board().contains({0, 0}));
  EXPECT_EQ(player->Board().size(), 5u);

  mimic.ServerGameEnd();
  app->Wait(1);
  // The mimic sends no scores with the end of the game. The controller logs the refusal once and
  // leaves the score card hidden.
  EXPECT_EQ(log.Count("GAME_END not applied"), 1);
  EXPECT_FALSE(app->Shows("score card"));

  // The console writes nothing until it is switched on, so this comes before the event.
  KM3MPConsole::enable() = true;
  // The deck runs suit by suit with 13 cards each, so index 26 opens the third suit, hearts, with
  // its ace, which counts 14.
  controller.OnClientPlayedObservers.Raise(0, 3, KM3MPServerMimic::BuildDeck().at(26), 1, 2, 1);
  EXPECT_EQ(log.Count("CLIENT ID: 0, CARD ID: 3 CARD:(HEART,14), ROW: 1, COLUMN: 2"), 1);

  // The local turn loop lights one hand after the other.
  auto& loop = InScene<KM3MPGamePlayLoop>();
  const auto isLit = [&](int seat) {
    return !loop.m_AllPlayers[seat]->playerVisual->GetCards()[0]->CardVisual().Disabled();
  };
  // Each Init passes the turn on, so the third call comes back to the first seat.
  for (const int seat : {0, 1, 0}) {
    loop.Init();
    EXPECT_TRUE(isLit(seat) && !isLit(1 - seat));
  }
}

// Runs the bare connection component without the app's scenes or a login.
class RawConnection : public Bench {};

TEST_F(RawConnection, ConnectsByItselfAndHasNoAnswerToTheWelcome) {
  const auto server = std::make_shared<server::MemoryServer>();
  server::ProvideMemoryNetwork(server);
  // Moves the server on with each frame of the app, so that waiting in the app also gives the
  // server time to answer.
  app.beforeFrame = server::KeepPace(server, Driver::kFrameSeconds);
  const WireTap wire(*server);
  auto& connection = Open([](Node& root) { root.Add<KM3MPCommunicator>(); }).Require<KM3MPCommunicator>();

  // Both exceptions come from handlers that are not implemented. They are announced here so that
  // the bench accepts them.
  expectedExceptions = 2;
  connection.Connect();
  app.Wait(0.2);
  connection.JoinRandomRoomByMap(2, 7);
  app.Wait(0.2);
  // The map is given as a number but goes over the wire as text.
  EXPECT_EQ(wire.Sent(R"("map":"7")"), 1);
  EXPECT_EQ(log.Count("not implemented"), 2);
  EXPECT_FALSE(Use<rooms::RoomClient>().IsConnected());
}

}  // namespace
}  // namespace kelvor::test
