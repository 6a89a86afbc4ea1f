// A small game on the framework. Four seats call how many rounds they will win, follow suit if they can, and
// spades are trumps. A call that is made scores itself and a tenth for each round over; a missed one costs
// itself.
#pragma once

#include "cardkit/tricks/chat/chat_visual.h"
#include "cardkit/tricks/flow/player_pool.h"
#include "cardkit/tricks/match/game_controller.h"
#include "cardkit/tricks/match/game_data_controller.h"
#include "cardkit/tricks/panels/basic_final_score_board.h"
#include "cardkit/tricks/panels/basic_score_board.h"
#include "cardkit/tricks/panels/bid_panel.h"
#include "cardkit/tricks/pool/card_pool.h"

namespace kelvor::test::sample {

using namespace MORLAK_KIT;

inline constexpr int kSeats = 4;
// Round the table from the local player.
enum Place { kClient, kRight, kTop, kLeft };
inline constexpr const char* kSaveFile = "sample_sessionData.sav";

struct Options {
  int cardsEach = 3;
  int games = 2;
  bool hasCalls = true;
  // The local seat waits for the pointer, and so does the score board.
  bool byPointer = false;
  // These seats neither call nor chat.
  std::vector<int> plainSeats;
  bool resumeGame = true;
  bool shouldSaveGameData = true;
  bool acceptsResume = true;
  bool gamesAreValid = true;
  // In place of the game's own scoring.
  std::optional<GameData> fixedResult;
};

class SampleCard : public PlainCard {
 public:
  static constexpr nrbf::ClassName kClass{"Sample.Card", "Sample"};
  using PlainCard::PlainCard;

  void Fields(auto& field) {
    CardType type = GetCardType();
    int value = Value();
    field("type", type)("value", value);
    SetCardType(type);
    SetValue(value);
  }
};

struct SampleRecord : IGameData {
  static constexpr nrbf::ClassName kClass{"Sample.Record", "Sample"};

  BySeat<HeldCards> held;
  RoundList rounds;
  SharedRound round;
  std::vector<GameData> games;
  BySeat<int> calls, avatars;
  BySeat<std::string> names;

  BySeat<HeldCards>& NonPlayedCards() override { return held; }
  RoundList& PreviousRoundData() override { return rounds; }
  SharedRound& CurrentRoundData() override { return round; }
  std::vector<GameData>& AllGameData() override { return games; }
  BySeat<int>& AllPlayerCallsInLastGame() override { return calls; }
  BySeat<int>& AllPlayerAvatarIndices() override { return avatars; }
  BySeat<std::string>& AllPlayerAvatarNames() override { return names; }

  void Fields(auto& field) {
    field("held", held)("rounds", rounds)("round", round)("games", games)("calls", calls);
    field("avatars", avatars)("names", names);
  }
};

std::string Encode(const SampleRecord& record);
SampleRecord Decode(const std::string& bytes);

// The options, the widgets that the game drives, and what the tests want to know of a match.
struct Table : Component {
  Options options;
  std::array<Ref<CardPool>, kSeats> pools;
  std::array<Ref<ChatVisual>, kSeats> bubbles;
  std::array<Ref<AvatarUI>, kSeats> avatars;
  Ref<BidPanel> bidPanel;
  Ref<BasicScoreBoard> scoreBoard;
  Ref<BasicFinalScoreBoard> finalBoard;
  Ref<class SampleGame> game;

  struct Hand {
    int seat;
    std::string card;
    bool operator==(const Hand&) const = default;
  };
  std::vector<Hand> hands;
  std::vector<int> calls;
  // "2 Laugh"
  std::vector<std::string> chat;
  int gamesFinished = 0;
  int deals = 0;
  int decksBuilt = 0;
  // The cards that the local player may play now.
  std::vector<std::string> playable;
  // Empty until the match has ended.
  std::vector<float> totals;
};

class SampleGame : public Game {
 public:
  void Dismiss();
  void SkipAndPassLeadBehind(int seat);

 private:
  void OnGameInitialized() override;
  void DistributeCards() override;
  bool ProceedToNextRound() override { return !players[kClient]->GetCards()->empty(); }
  bool CheckGameValidity() override;
  std::optional<GameData> CalculateScoreData(const GameData*, const RoundList&) override;
  BySeat<int> CalculateScore(const RoundList& rounds) override;
  std::optional<BySeat<float>> GetExtraScore() override;
  void ShowScoreboard(Action next) override;

  int RoundsOverCall(int seat) const;

  Timer start_;
};

// Adds the game's components to the object of a Table.
void AddRules(Table& table);
// Builds the whole scene.
Table& BuildTable(Node& root, const Options& options);

}  // namespace kelvor::test::sample
