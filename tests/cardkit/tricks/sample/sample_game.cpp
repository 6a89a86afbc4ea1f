/*
 * Plays a small trick game for four seats on the framework's base classes and notes in the scene's
 * Table what happens, for the tests to read. AddRules() puts the parts on the Table's object, and
 * they reach options, widgets and counters through TableOf(). DistributeCards() deals to the
 * seats, which sort their hands, call, and play by themselves or by the pointer; SampleRound names
 * each round's winner, and the scoring compares rounds won with calls. ShowScoreboard() passes
 * control on when its button is pressed, and FinalScoreCalculation() fills Table::totals, the sign
 * that the match is over.
 */
#include "cardkit/tricks/sample/sample_game.h"

#include <fmt/core.h>

#include <algorithm>

#include "cardkit/tricks/chat/chat_manager.h"
#include "cardkit/tricks/match/game_manager.h"

namespace kelvor::test::sample {
namespace {

constexpr CardType kTrumps = CardType::SPADE;
// Dismiss() and SkipAndPassLeadBehind() have to come within this time, while the timer can still
// be cancelled.
constexpr float kDealSeconds = 0.6f;

Table& TableOf(const Component& part) { return *part.node().GetInParents<Table>(); }

// The record holds its cards as ICard, so reading and writing need the class behind each
// interface. SampleData and the tests' Encode() and Decode() share this list and so agree on the
// file.
nrbf::Subtypes Classes() { return nrbf::Subtypes().Add<IGameData, SampleRecord>().Add<ICard, SampleCard>(); }

int CallOf(Player& seat) { return seat.As<IPlayerCall>() ? seat.As<IPlayerCall>()->Call() : 0; }

// `next` is the seat whose turn it is, or would be.
CardType LedSuit(const RoundData& round, int next) {
  // No card matches this, so for the leader the filter in GetPlayingCards() leaves nothing and the
  // whole hand becomes allowed.
  if (round.playedCards.empty()) return CardType::NONE;
  // Counts back from the next seat by the cards on the table: with three played and seat 1 next,
  // (1 + 4 - 3) % 4 = 2 led. Adding kSeats keeps the remainder from going negative.
  const int leader = (next + kSeats - static_cast<int>(round.playedCards.size())) % kSeats;
  return round.playedCards.at(leader).front()->GetCardType();
}

float Points(const GameData& game, int seat) {
  return game.scoreOfAllPlayers.at(seat) +
         (game.extraDataOfAllPlayers ? game.extraDataOfAllPlayers->at(seat) : 0);
}

std::vector<float> Totals(const std::vector<GameData>& games) {
  std::vector<float> totals(kSeats);
  for (const GameData& game : games) {
    for (int seat = 0; seat < kSeats; ++seat) totals[seat] += Points(game, seat);
  }
  return totals;
}

class SampleDeck : public Deck {
  CardList Build() override {
    ++TableOf(*this).decksBuilt;
    CardList built;
    for (int suit = 0; suit < 4; ++suit) {
      for (int value = 2; value <= kAce; ++value)
        built.push_back(std::make_shared<SampleCard>(static_cast<CardType>(suit), value));
    }
    return built;
  }
};

class PlainSeat : public Player {
 protected:
  bool ByPointer() const { return playerType == PlayerType::CLIENT && TableOf(*this).options.byPointer; }

 private:
  void OnCardsSet() override {
    cardPool->AddCardsInPool(*distributedCards);
    cardPool->RevealAllCardsFromQueue();
    // Sorted by suit and then value, so the last card of a suit is its highest, which
    // GetPlayingCards() uses. The pool was filled before the sort and is therefore synced after
    // it.
    std::ranges::sort(*distributedCards, {},
                      [](const SharedCard& card) { return std::pair(card->GetCardType(), card->Value()); });
    cardPool->SyncRevealedCards(*distributedCards);
    if (playerType == PlayerType::CLIENT) cardPool->FlipAllCards();
  }

  void GetPlayingCards(const RoundList&, const RoundData& round, CardsCallback play) override {
    CardList allowed = *distributedCards;
    const CardType led = LedSuit(round, indexInPlayerPool);
    std::erase_if(allowed, [&](const SharedCard& card) { return card->GetCardType() != led; });
    if (allowed.empty()) allowed = *distributedCards;
    if (!ByPointer()) return play({allowed.back()});

    for (const SharedCard& card : *distributedCards)
      cardPool->ViewOf(card)->SetDisabled(std::ranges::count(allowed, card) == 0);
    for (const SharedCard& card : allowed) TableOf(*this).playable.push_back(CardName(*card));
    cardPool->GetPlayedCardsFromPlayerInput(std::move(play), true);
  }

  void OnCardsPlayed(const CardList& played, Action done) override {
    TableOf(*this).playable.clear();
    // Noted before the card starts to move, while `done` goes on to the pool, so a hand can be
    // listed here before the save file has it.
    TableOf(*this).hands.push_back({indexInPlayerPool, CardName(*played.front())});
    std::erase(*distributedCards, played.front());
    // Undoes the disabling in GetPlayingCards() for the cards still held.
    for (const SharedCard& card : *distributedCards) cardPool->ViewOf(card)->SetDisabled(false);
    cardPool->PlayCards(played, std::move(done));
  }
};

class FullSeat : public PlainSeat, public IPlayerCall, public IPlayerChat {
  int Call() const override { return call_; }
  void SetCall(int call) override { call_ = call; }

  void BidCall(Action done) override {
    // A guess at the rounds to be won: each trump and each ace counts one, and the ace of trumps
    // only once.
    call_ = std::ranges::count_if(*distributedCards, [](const SharedCard& card) {
      return card->GetCardType() == kTrumps || card->Value() == kAce;
    });
    if (!ByPointer()) return done();
    BidPanel& panel = *TableOf(*this).bidPanel;
    const auto show = [&panel, most = TableOf(*this).options.cardsEach](int bid) {
      panel.ApplyBidText(std::to_string(std::clamp(bid, 0, most)));
    };
    show(0);
    // The buttons are pressed after BidCall() has returned, so they hold copies of `show`. It
    // clamps the bid, so minus at 0 stays at 0.
    panel.ApplyPlusBtn([=, &panel] { show(panel.GetBid() + 1); });
    panel.ApplyMinusBtn([=, &panel] { show(panel.GetBid() - 1); });
    panel.ApplyHintBtn(std::bind_front(show, call_));
    panel.ApplyConfirmBtn([this, &panel, done] {
      panel.ApplyConfirmBtn({});
      call_ = panel.GetBid();
      panel.HidePanel();
      done();
    });
    panel.ShowPanel();
  }

  std::string GetReaction(const std::string& message) override {
    return message == Emoji::kCry ? Emoji::kLaugh : Emoji::kWink;
  }
  void ShowChatMessageInUI(const std::string& message, Action shown) override {
    TableOf(*this).chat.push_back(fmt::format("{} {}", indexInPlayerPool, message));
    TableOf(*this).bubbles[indexInPlayerPool]->PlayMessageAnimation(message, std::move(shown));
  }

  int call_ = 0;
};

class SampleSeats : public PlayerPool {
  void InitAllPlayers() override {
    const Table& table = TableOf(*this);
    for (int seat = 0; seat < kSeats; ++seat) {
      const PlayerType type = seat == kClient ? PlayerType::CLIENT : PlayerType::AI;
      if (std::ranges::count(table.options.plainSeats, seat) > 0) {
        AddPlayer<PlainSeat>(type, table.pools[seat]);
      } else {
        AddPlayer<FullSeat>(type, table.pools[seat]);
      }
    }
  }
};

class SampleCalls : public MORLAK_KIT::Call {
  void StartCallIteration(std::vector<IPlayerCall*> callers, int, Action done) override {
    StartRoutine(AskAll(std::move(callers), std::move(done)));
  }
  // The list and `done` are taken by value and so live in the coroutine while it waits. A seat is
  // asked only after the one before it has called.
  Routine AskAll(std::vector<IPlayerCall*> callers, Action done) {
    for (IPlayerCall* caller : callers) {
      co_await Completion([caller](Action called) { caller->BidCall(called); });
      TableOf(*this).calls.push_back(caller->Call());
    }
    done();
  }
};

class SampleRound : public Round {
  int GetWinnerPlayerIndex() override {
    // The seat after the last one to play. In a full round that is the leader again: after seat 3,
    // (4 + 4 - 4) % 4 = 0.
    const CardType led = LedSuit(*currentRoundData, currentPlayerIndex + 1);
    // Compared from left to right, so any trump beats the led suit, and a 2 of the led suit beats
    // an ace of a third suit.
    const auto strength = [led](const auto& hand) {
      const ICard& card = *hand.second.front();
      return std::tuple(card.GetCardType() == kTrumps, card.GetCardType() == led, card.Value());
    };
    return std::ranges::max_element(currentRoundData->playedCards, {}, strength)->first;
  }
};

class SampleData : public GameDataController {
  std::shared_ptr<IGameData> PrepareData() override { return std::make_shared<SampleRecord>(); }
  nrbf::Subtypes SavedClasses() const override { return Classes(); }
};

class SampleController : public GameController {
  bool ProceedToNextGame() override {
    return std::ssize(mGameData->AllGameData()) < TableOf(*this).options.games;
  }
  void PromptPreviousGameDataLoaded(std::function<void(bool)> answer) override {
    answer(TableOf(*this).options.acceptsResume);
  }
  void FinalScoreCalculation() override {
    Table& table = TableOf(*this);
    const std::vector<float>& totals = table.totals = Totals(mGameData->AllGameData());
    table.finalBoard->SetScores(totals[kClient], totals[kTop], totals[kLeft], totals[kRight]);
    // A tie for the highest total counts as a win.
    table.finalBoard->SetTitle(totals[kClient] == std::ranges::max(totals));
  }
};

}  // namespace

std::string Encode(const SampleRecord& record) { return nrbf::Write(record, Classes()); }

SampleRecord Decode(const std::string& bytes) { return nrbf::Read<SampleRecord>(bytes, Classes()); }

void SampleGame::OnGameInitialized() {
  Game::OnGameInitialized();
  start_ = Delay(kDealSeconds, [this] { StartGame(); });
}

// A game's deal depends only on its number, so that matches can be compared whatever their restarts.
void SampleGame::DistributeCards() {
  Table& table = TableOf(*this);
  ++table.deals;
  // Removes the order in which the deck came; otherwise the seed alone would not fix the deal.
  std::ranges::sort(cards, {}, [](const SharedCard& card) { return CardName(*card); });
  Random chance(currentGameIndex + 1);
  for (const Ref<Player>& seat : players) {
    const auto hand = std::make_shared<CardList>();
    while (std::ssize(*hand) < table.options.cardsEach) {
      hand->push_back(chance.Pick(cards));
      std::erase(cards, hand->back());
    }
    seat->SetCards(hand);
  }
}

void SampleGame::Dismiss() {
  start_.Cancel();
  gameDismissCallback();
}

void SampleGame::SkipAndPassLeadBehind(int seat) {
  start_.Cancel();
  // The next game is led by the seat after this one: 2 gives the lead to 3.
  forceSetGameStarter(seat);
  SkipGame();
}

bool SampleGame::CheckGameValidity() { return TableOf(*this).options.gamesAreValid; }

std::optional<GameData> SampleGame::CalculateScoreData(const GameData*, const RoundList&) {
  return TableOf(*this).options.fixedResult;
}

int SampleGame::RoundsOverCall(int seat) const {
  // Negative for a missed call: one round won on a call of 2 gives -1. A seat that cannot call
  // counts as having called 0, so it never misses.
  return std::ranges::count(previousRoundData, seat, &RoundData::winnerPlayerIndex) - CallOf(*players[seat]);
}

BySeat<int> SampleGame::CalculateScore(const RoundList&) {
  BySeat<int> scores;
  for (int seat = 0; seat < kSeats; ++seat)
    scores[seat] = CallOf(*players[seat]) * (RoundsOverCall(seat) < 0 ? -1 : 1);
  return scores;
}

std::optional<BySeat<float>> SampleGame::GetExtraScore() {
  BySeat<float> extra;
  // A call of 1 with two rounds won adds 0.1; a missed call adds nothing.
  for (int seat = 0; seat < kSeats; ++seat) extra[seat] = std::max(RoundsOverCall(seat), 0) / 10.f;
  return extra;
}

void SampleGame::ShowScoreboard(Action next) {
  Table& table = TableOf(*this);
  ++table.gamesFinished;
  BasicScoreBoard& board = *table.scoreBoard;
  const auto fill = [&](auto operation, const std::vector<float>& points) {
    const auto text = [&](Place seat) { return fmt::format("{:.1f}", points[seat]); };
    (board.*operation)(text(kClient), text(kTop), text(kLeft), text(kRight));
  };
  // The same board serves after each game, and all games so far are filled in anew, each row being
  // the total of a single game.
  board.ClearScoreItems();
  for (const GameData& game : previousGameData()) fill(&BasicScoreBoard::SetScoreinUI, Totals({game}));
  fill(&BasicScoreBoard::SetTotalScores, Totals(previousGameData()));
  const auto& seats = table.avatars;
  // The avatars and names go right, top, left after the client, unlike the score texts, which go
  // top, left, right.
  board.SetPlayerAvatars(seats[kClient]->AvatarImage, seats[kRight]->AvatarImage, seats[kTop]->AvatarImage,
                         seats[kLeft]->AvatarImage);
  board.SetPlayerNames({}, seats[kRight]->AvatarName, seats[kTop]->AvatarName, seats[kLeft]->AvatarName);
  board.ScoreBtnCallback([&board, next] {
    board.HidePanel();
    next();
  });
  if (!table.options.byPointer) Delay(0.3f, [&board] { board.ScoreBtn->OnClick.Raise(); });
}

void AddRules(Table& table) {
  Node& object = table.node();
  table.game = object.Add<SampleGame>();
  table.game->m_Round = object.Add<SampleRound>();
  if (table.options.hasCalls) table.game->m_CallSystemObject = object.Add<SampleCalls>();

  GameController& controller = object.Add<SampleController>();
  controller.m_Game = table.game;
  // The save file's name begins with this, so kSaveFile has to change with it.
  controller.m_saveFilename = "sample";
  controller.gameDataController = object.Add<SampleData>();
  controller.resumeGame = table.options.resumeGame;
  controller.shouldSaveGameData = table.options.shouldSaveGameData;

  auto& manager = object.Add<MORLAK_KIT::GameManager>();
  manager.m_Deck = object.Add<SampleDeck>();
  manager.m_PlayerPool = object.Add<SampleSeats>();
  manager.m_GameController = controller;
  object.Add<ChatManager>();
}

}  // namespace kelvor::test::sample
