#include "cardkit/tricks/flow/player.h"

namespace kelvor::MORLAK_KIT {

void Player::SetCards(HeldCards _distributedCards) {
  distributedCards = std::move(_distributedCards);
  OnCardsSet();
}

void Player::PlayCards(const RoundList& _previousRoundsData, const RoundData& _currentRoundData,
                       CardsCallback _onHandCompleteCallback) {
  // The chosen cards are copied, as a seat may well name its own list and then empty it.
  GetPlayingCards(_previousRoundsData, _currentRoundData,
                  [self = Ref(this), done = std::move(_onHandCompleteCallback)](CardList chosen) {
                    self->OnCardsPlayed(chosen, std::bind_front(done, chosen));
                  });
}

BySeat<HeldCards> HeldCardsOf(const Seats& seats) {
  BySeat<HeldCards> held;
  for (int seat = 0; seat < std::ssize(seats); ++seat) {
    if (!seats[seat]->GetCards()->empty()) held[seat] = seats[seat]->GetCards();
  }
  return held;
}

}  // namespace kelvor::MORLAK_KIT
