// CardPool: shows one seat's cards. A view is built, waits in the queue, is revealed into the hand, is played
// to the table and is taken away. The pool's object must stay active while cards are played, taken or reset.
#pragma once

#include "cardkit/cards/card_visual.h"
#include "cardkit/cards/util.h"
#include "cardkit/tricks/flow/records.h"

namespace kelvor::MORLAK_KIT {

enum class PoolStyle { STRAIGHT, ROUNDED };

// Every callback may be none. A new movement of a card takes the place of the one it is in.
class CardPool : public Component {
 public:
  using Views = std::vector<Ref<CardVisual>>;
  struct HeldView {
    SharedCard card;
    Ref<CardVisual> view;
  };

  PoolStyle poolStyle = PoolStyle::STRAIGHT;
  float CardSpacing = 100;
  Vec2 CardScaling{1, 1};
  // A fan of this many cards, at least 2, spreads m_CurveAngleOffset degrees to either side.
  int m_CardCapacity = 13;
  float m_CurveAngleOffset = 9;
  // The tilt of a fan's outermost cards.
  float m_LocalAngleOffset = 10;
  // A fan's radius, in units of CardSpacing.
  float m_CurveRadiusMultiplier = 25;
  Vec2 CardPlayedScaling{1, 1};
  // The hand's centre and the spot on the table. Their local positions are taken as the cards' own.
  Ref<Node> pivot;
  Ref<Node> target;
  float m_revealDuration = 0.35f;
  float m_UpdatePosMoveDuration = 0.25f;
  float m_UpdatePosRotateDuration = 0.25f;

  // The hand, in display order.
  Views RevealedCards;
  Views CardsInQueue;

  float RevealDuration() const { return m_revealDuration; }
  float UpdatePosMoveDuration() const { return m_UpdatePosMoveDuration; }
  float UpdatePosRotateDuration() const { return m_UpdatePosRotateDuration; }
  // In building order.
  const std::vector<HeldView>& InstantiatedCards() const { return instantiatedCards; }
  // None for a card that the pool does not hold.
  Ref<CardVisual> ViewOf(const SharedCard& card) const;

  // The new view shows its back.
  void AddCardInPool(const SharedCard& _card, bool _addInQueue);
  void AddCardsInPool(const CardList& _cards);
  // Empties the whole queue: the views beyond `_count` stay where they are, unrevealed.
  void RevealCardsFromQueue(int _count);
  void RevealAllCardsFromQueue() { RevealCardsFromQueue(static_cast<int>(CardsInQueue.size())); }
  // Lays the hand out. `callback` runs once for every view, as that one arrives.
  virtual void UpdateRevealedCardPosition(bool _makeSound, Action callback);
  // Puts the hand in the order of `_cards`.
  void SyncRevealedCards(const CardList& _cards);

  // Flip turns a card of the hand face up, UnFlip face down.
  void FlipCard(int index) { Turn(*RevealedCards.at(index), true); }
  void UnFlipCard(int index) { Turn(*RevealedCards.at(index), false); }
  void FlipAllCards(const std::vector<int>& _except = {}) { TurnHand(true, _except); }
  void UnFlipAllCards(const std::vector<int>& _except = {}) { TurnHand(false, _except); }

  // Lets the player tap, or drag upwards, one card of the hand. The choice ends the input.
  void GetPlayedCardsFromPlayerInput(std::function<void(const CardList&)> _playedCardsCallback,
                                     bool _dragToPlay);
  void RemoveListenersFromCards();

  // Cards that the pool does not hold are skipped.
  virtual void PlayCards(const CardList& _cards, Action _finishCallback);
  // Puts cards that were played before a restart back on the table.
  virtual void SimulatePlayedCards(const CardList& _cards);
  void PopPlayedCard(Action _callback, float _duration, float _delay);
  // To a point in world units.
  void TakeAwayPlayedCards(Vec2 _position, Action _finishCallback);
  void ResetPool(Action _finishCallback);

  // Where this seat gathers the cards that it wins, in world units.
  Vec2 getTargetPosition() const;
  static float Remap(float value, float from1, float to1, float from2, float to2) {
    return ExtensionMethods::Remap(value, from1, to1, from2, to2);
  }

 protected:
  // The table, in the same order.
  CardList playedCards;
  Views playedCardVisual;

 private:
  struct Pose {
    Vec2 position;
    float tilt;
  };

  Pose PoseInFan(int index) const;
  Pose PoseInRow(int index) const;
  static void Turn(CardVisual& view, bool faceUp);
  void TurnHand(bool faceUp, const std::vector<int>& except);
  void DropCard(const CardVisual& view, const Action& choose);
  Routine MoveToTable(Action done);
  Routine TakeAway(Vec2 position, Action done);
  Routine Reset(Action done);

  std::vector<HeldView> instantiatedCards;
};

}  // namespace kelvor::MORLAK_KIT
