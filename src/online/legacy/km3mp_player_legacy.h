// KM3MPPlayerLegacy: an earlier seat of the online match, which no scene holds. It can run a whole turn on
// this device, from a deck of its own, or be driven by the server's events. Either way it never changes its
// score.
#pragma once

#include "online/pieces/km3mp_deck.h"
#include "online/seat/server_driven_seat.h"
#include "table/seat/turn_taking_seat.h"

namespace kelvor::KelvorMatch3MP {

class KM3MPPlayerLegacy : public table::TurnTakingSeat, public ServerDrivenSeat {
 public:
  // Keeps the player's moves from the server.
  bool timeoutResolveDebugging = false;
  int globalPlayerpoolIndex = 0;
  // With globalPlayerpoolIndex, when a move of a server's turn has been shown to its end.
  Event<int> OnPlayerAnimationDoneObservers;

  bool Islockrd() const { return isLocked; }

  void AddProfilePhoto(Sprite profilePic);
  // The local player is always "You".
  void AddPlayerName(std::string name);
  void Add4Cards(KM3MPDeck& deck);
  void AddCard(int anchorIndex, KM3MPDeck& deck);
  // One turn on this device. `finishCallback` runs once, whether a card was played or the time ran out.
  void PlayCard(KM3MPBoard& board, Action finishCallback) {
    TakeTurn(board, std::move(finishCallback), kTimerEase);
  }

 private:
  static constexpr Ease kTimerEase = Ease::OutQuad;

  void OnWake() override;
  bool ShinesUnderDrag() const override { return false; }
  Control ControlledBy() const override;
  void Refill(int anchorIndex) override { AddCard(anchorIndex, *m_Deck); }
  SeatParts Parts() override;
  void OnCardDealt(KM3MPCardData& card) override;

  bool isLocked = true;
  Ref<KM3MPDeck> m_Deck;
};

}  // namespace kelvor::KelvorMatch3MP
