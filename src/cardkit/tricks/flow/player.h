// Player: one seat of a trick-taking table, and the roles that a game's seats may take on besides.
#pragma once

#include "cardkit/tricks/flow/records.h"
#include "platform/engine/scene/component.h"

namespace kelvor::MORLAK_KIT {

class CardPool;

enum class PlayerType { AI, CLIENT };

class IPlayerCall {
 public:
  virtual ~IPlayerCall() = default;
  virtual int Call() const = 0;
  virtual void SetCall(int call) = 0;
  virtual void BidCall(Action OnCallComplete) = 0;
};

class IPlayerChat {
 public:
  virtual ~IPlayerChat() = default;
  virtual std::string GetReaction(const std::string& _initialMessage) = 0;
  // Runs `_callback` once the message has been shown.
  virtual void ShowChatMessageInUI(const std::string& _messageToShow, Action _callback) = 0;
};

class IPlayerProfile {
 public:
  virtual ~IPlayerProfile() = default;
};

class Player : public Component {
 public:
  using CardsCallback = std::function<void(const CardList&)>;

  int indexInPlayerPool = 0;
  PlayerType playerType = PlayerType::AI;
  Ref<CardPool> cardPool;
  // The deriving seat removes the cards that it plays.
  HeldCards distributedCards = std::make_shared<CardList>();

  void SetCards(HeldCards _distributedCards);
  const HeldCards& GetCards() const { return distributedCards; }
  // Lets the seat choose and show its cards, then hands them on.
  void PlayCards(const RoundList& _previousRoundsData, const RoundData& _currentRoundData,
                 CardsCallback _onHandCompleteCallback);

  // None where the seat does not take that role.
  template <class Role>
  Role* As() {
    return dynamic_cast<Role*>(this);
  }

 protected:
  virtual void OnCardsPlayed(const CardList& /*_playedCards*/, Action finishCallback) { finishCallback(); }
  virtual void OnCardsSet() = 0;
  // Must answer exactly once.
  virtual void GetPlayingCards(const RoundList& _previousRoundsData, const RoundData& _currentRoundData,
                               CardsCallback _cardsPlayed) = 0;
};

// By seat index.
using Seats = std::vector<Ref<Player>>;

// The seats' own lists, not copies; seats without cards are left out.
BySeat<HeldCards> HeldCardsOf(const Seats& seats);

}  // namespace kelvor::MORLAK_KIT
