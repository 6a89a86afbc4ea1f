// The records of a trick-taking match. A hand is one seat's play, a round is one hand from every seat, a game
// is one deal of rounds, and a match is a run of games.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardkit/cards/card.h"

namespace kelvor::MORLAK_KIT {

// A card is known by its address: two of the same suit and value are different cards.
using SharedCard = std::shared_ptr<ICard>;
using CardList = std::vector<SharedCard>;
// The cards a seat holds: one list, shared by the seat and the match record.
using HeldCards = std::shared_ptr<CardList>;

template <class T>
using BySeat = std::map<int, T>;

struct RoundData {
  BySeat<CardList> playedCards;
  int winnerPlayerIndex = 0;

  void Fields(auto& field) { field("playedCards", playedCards)("winnerPlayerIndex", winnerPlayerIndex); }
};
using SharedRound = std::shared_ptr<RoundData>;
using RoundList = std::vector<SharedRound>;

// The result of one game.
struct GameData {
  BySeat<int> scoreOfAllPlayers;
  std::optional<BySeat<float>> extraDataOfAllPlayers;

  void Fields(auto& field) {
    field("scoreOfAllPlayers", scoreOfAllPlayers)("extraDataOfAllPlayers", extraDataOfAllPlayers);
  }
};

// The match record, which is what gets saved. Each game has a class of its own for it.
class IGameData {
 public:
  virtual ~IGameData() = default;

  // The running game. Seats without cards have no entry; the current round may be none.
  virtual BySeat<HeldCards>& NonPlayedCards() = 0;
  virtual RoundList& PreviousRoundData() = 0;
  virtual SharedRound& CurrentRoundData() = 0;
  // The finished games, oldest first.
  virtual std::vector<GameData>& AllGameData() = 0;
  // The calls of the running game.
  virtual BySeat<int>& AllPlayerCallsInLastGame() = 0;
  // For the game's own use: the framework leaves these two alone.
  virtual BySeat<int>& AllPlayerAvatarIndices() = 0;
  virtual BySeat<std::string>& AllPlayerAvatarNames() = 0;
};

inline void ClearRunningGame(IGameData& record) {
  record.NonPlayedCards().clear();
  record.AllPlayerCallsInLastGame().clear();
  record.PreviousRoundData().clear();
  record.CurrentRoundData() = std::make_shared<RoundData>();
}

}  // namespace kelvor::MORLAK_KIT
