/*
 * Shows one seat's cards by moving their views between the queue, the hand in RevealedCards and
 * the table in playedCardVisual. instantiatedCards pairs a card with its view, and both ViewOf and
 * the player's input rest on it. A player's choice only reports the card; PlayCards is what takes
 * the view out of the hand. Playing, taking away and resetting are routines that wait out their
 * tweens before they call back, so the next step belongs in that callback.
 */
#include "cardkit/tricks/pool/card_pool.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cardkit/cards/card_builder.h"
#include "cardkit/feedback/card_game_audio_clips.h"
#include "platform/engine/core/log.h"
#include "platform/engine/host/input.h"
#include "platform/engine/host/screen.h"
#include "shell/ui/toast_notification.h"

namespace kelvor::MORLAK_KIT {
namespace {

using Cues = CommonCardGameAudioClipDB;

constexpr float kNewCardScale = 0.2f;
constexpr float kGrowSeconds = 0.35f;
constexpr int kMostLeanSteps = 2;
constexpr float kDegreesPerLeanStep = 5;
constexpr float kFlipSeconds = 0.25f;
constexpr float kRowMoveSeconds = 0.5f;
constexpr float kLiftToPlay = 40;
constexpr float kPulseScale = 1.2f;
constexpr float kLookAtTrickSeconds = 0.5f;
constexpr float kSweepSeconds = 0.5f;
constexpr float kSweepShrinkSeconds = 0.35f;
constexpr Vec2 kGatheringOffset{0, -200};
constexpr float kResetDrop = 300;
constexpr float kResetSeconds = 0.25f;

// An index past the last name gives NONE. Index 2 with value 12 and a space gives "HEART 12".
std::string Describe(const ICard& card, char separator) {
  constexpr const char* kSuits[] = {"CLUB", "DIAMOND", "HEART", "SPADE"};
  const auto suit = static_cast<std::size_t>(card.GetCardType());
  return fmt::format("{}{}{}", suit < std::size(kSuits) ? kSuits[suit] : "NONE", separator, card.Value());
}

// The view's object, standing still. An earlier, longer tween would otherwise outlast the next one and pull
// the card back.
Node& Halted(const Ref<CardVisual>& view) {
  tween::KillByTarget(&view->node());
  return view->node();
}

// Measures the object's x axis as it lies on the canvas, so the turns of its parents count too. An
// axis along (0, 1) gives 90.
float RotationOnScreen(const Node& node) {
  const Vec2 across = node.ToCanvas().xAxis;
  return std::atan2(across.y, across.x) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

Ref<CardVisual> CardPool::ViewOf(const SharedCard& card) const {
  const auto held = std::ranges::find(instantiatedCards, card, &HeldView::card);
  return held == instantiatedCards.end() ? nullptr : held->view;
}

// The offset is added before the conversion to the canvas, so it turns with the seat: 200 units
// below the pivot as the seat sees it.
Vec2 CardPool::getTargetPosition() const {
  return node().ToCanvas().Apply(pivot->LocalPosition() + kGatheringOffset) / kCanvasUnitsPerWorldUnit;
}

// Dealing.

void CardPool::AddCardInPool(const SharedCard& _card, bool _addInQueue) {
  Node& object = CardBuilder::instance()->BuildCard(*_card);
  object.SetParent(node());
  const int lean = Use<Random>().Range(-kMostLeanSteps, kMostLeanSteps + 1);
  // The pool's own rotation is taken off so that the lean looks the same for any seat: one step in
  // a pool turned by 90 gives 5 - 90 = -85.
  object.SetRotation(kDegreesPerLeanStep * lean - node().Rotation()).SetScale(kNewCardScale);
  tween::Scale(this, object, 1, kGrowSeconds);
  CardVisual& view = object.Require<CardVisual>();
  view.SetCardStyle(CardStyle::SIMPLE);
  view.Flip(0);

  // The view exists by now even for a repeated card. It gets no entry, so ViewOf keeps answering
  // with the first view, but it can still join the queue below.
  if (ViewOf(_card)) {
    Log::Error("The pool already holds this card");
    for (const HeldView& held : instantiatedCards) Log::Info("\t{}", Describe(*held.card, ' '));
    Log::Info("Tried to add : {}", Describe(*_card, ' '));
  } else {
    instantiatedCards.push_back({_card, view});
  }
  if (_addInQueue) CardsInQueue.emplace_back(view);
}

void CardPool::AddCardsInPool(const CardList& _cards) {
  for (const SharedCard& card : _cards) AddCardInPool(card, true);
}

void CardPool::RevealCardsFromQueue(int _count) {
  // The queue is emptied before any card moves. With 5 views and a count of 3, the last two stay
  // on the pool, and a later call does not reveal them.
  const Views queue = std::exchange(CardsInQueue, {});
  for (int i = 0; i < _count && i < std::ssize(queue); ++i) {
    Node& card = Halted(queue[i]);
    tween::MoveLocal(this, card, pivot->LocalPosition(), m_revealDuration);
    tween::Scale(this, card, CardScaling, m_revealDuration);
    RevealedCards.push_back(queue[i]);
  }
}

// The hand.

CardPool::Pose CardPool::PoseInFan(int index) const {
  // Needs at least two cards, as it divides by `gaps`. With the default settings, 13 cards run
  // from 99 degrees with tilt 10, through 90 with tilt 0, to 81 with tilt -10. Seven cards spread
  // only 4.5 degrees to a side but keep the outer tilt of 10. The centre lies one radius below the
  // pivot, so the top of the arc is the pivot.
  const auto gaps = static_cast<float>(RevealedCards.size() - 1);
  const float leftward = 1 - 2 * index / gaps;
  const float halfSpread = m_CurveAngleOffset * gaps / (m_CardCapacity - 1);
  const float radius = m_CurveRadiusMultiplier * CardSpacing;
  const Vec2 centre = pivot->LocalPosition() - Vec2{0, radius};
  return {centre + Direction(90 + halfSpread * leftward) * radius, m_LocalAngleOffset * leftward};
}

CardPool::Pose CardPool::PoseInRow(int index) const {
  // Four cards have their middle at 1.5, so a spacing of 100 puts them at -150, -50, 50 and 150
  // from the pivot.
  const float middle = (RevealedCards.size() - 1) * 0.5f;
  return {pivot->LocalPosition() + Vec2{CardSpacing * (index - middle), 0}, 0};
}

void CardPool::UpdateRevealedCardPosition(bool _makeSound, Action callback) {
  const bool fan = poolStyle == PoolStyle::ROUNDED && RevealedCards.size() > 1;
  const float moveSeconds = fan ? m_UpdatePosMoveDuration : kRowMoveSeconds;
  for (int i = 0; i < std::ssize(RevealedCards); ++i) {
    const Pose pose = fan ? PoseInFan(i) : PoseInRow(i);
    Node& card = Halted(RevealedCards[i]);
    tween::MoveLocal(this, card, pose.position, moveSeconds);
    // Tilt and scale run on m_revealDuration. With the defaults a fan's cards arrive after 0.25
    // seconds and go on turning until 0.35, so the callback comes before that.
    tween::Rotate(this, card, pose.tilt, m_revealDuration);
    tween::Scale(this, card, CardScaling, m_revealDuration);
    // On a timer of its own, so that it still comes when the move is cut short.
    if (callback) tween::Interval(this, moveSeconds).OnComplete(callback);
  }
  if (_makeSound) Cues::Play(&Cues::CARD_SORT);
}

void CardPool::SyncRevealedCards(const CardList& _cards) {
  for (int i = 0; i < std::ssize(_cards); ++i) {
    // The places before `i` are done with, so the search starts at `i`, or at the end when
    // `_cards` is longer than the hand. Hand A B C with C A B wanted becomes C B A, then C A B.
    const auto place = RevealedCards.begin() + std::min<std::ptrdiff_t>(i, std::ssize(RevealedCards));
    const auto found = std::find(place, RevealedCards.end(), ViewOf(_cards[i]));
    if (found == RevealedCards.end()) {
      const std::string card = Describe(*_cards[i], ' ');
      ShowToast("ICard-CardVisual mismatch\n" + card);
      Log::Error("Could not find proper CardVisual for ICard {} in the list of cardVisuals", card);
      continue;
    }
    std::iter_swap(place, found);
    (*place)->node().SetSiblingIndex(i);
  }
  UpdateRevealedCardPosition(false, {});
}

void CardPool::Turn(CardVisual& view, bool faceUp) {
  // Flip toggles, and Flipped tells that the back shows, so only a view facing the wrong way is
  // turned.
  if (view.Flipped() == faceUp) view.Flip(kFlipSeconds);
}

void CardPool::TurnHand(bool faceUp, const std::vector<int>& except) {
  for (int i = 0; i < std::ssize(RevealedCards); ++i) {
    if (std::ranges::find(except, i) == except.end()) Turn(*RevealedCards[i], faceUp);
  }
}

// The player's choice.

void CardPool::GetPlayedCardsFromPlayerInput(std::function<void(const CardList&)> _playedCardsCallback,
                                             bool _dragToPlay) {
  for (const Ref<CardVisual>& view : RevealedCards) {
    const auto held = std::ranges::find(instantiatedCards, view, &HeldView::view);
    if (held == instantiatedCards.end()) continue;
    // The listeners of the whole hand go before the callback runs, so a callback that asks for the
    // next choice at once keeps its new ones.
    const Action choose = [this, card = held->card, _playedCardsCallback] {
      RemoveListenersFromCards();
      if (_playedCardsCallback) _playedCardsCallback({card});
    };
    view->OnPointerClickEvent.Set(this, choose);
    if (!_dragToPlay) continue;
    view->OnDragEvent.Set(this, [view] { Halted(view).SetPosition(Use<Input>().PointerPosition()); });
    view->OnEndDragEvent.Set(this, [this, view, choose] { DropCard(*view, choose); });
  }
}

void CardPool::DropCard(const CardVisual& view, const Action& choose) {
  Log::Info("Drag End");
  // Measured from the pivot along the pool's own y axis. With the pivot at -20, a card dropped at
  // 30 is lifted by 50 and played; one dropped at 20 is lifted by 40 and goes back, with its
  // listeners kept for another try.
  const float lift = view.node().LocalPosition().y - pivot->LocalPosition().y;
  if (!view.Disabled() && lift > kLiftToPlay) return choose();
  UpdateRevealedCardPosition(false, {});
}

void CardPool::RemoveListenersFromCards() {
  for (const Ref<CardVisual>& view : RevealedCards) {
    for (Event<>* event : {&view->OnPointerClickEvent, &view->OnPointerUpEvent, &view->OnBeginDragEvent,
                           &view->OnDragEvent, &view->OnEndDragEvent}) {
      event->RemoveAll();
    }
  }
}

// The table.

void CardPool::PlayCards(const CardList& _cards, Action _finishCallback) {
  Log::Info("InstantiatedCards");
  for (const HeldView& held : instantiatedCards) Log::Info(Describe(*held.card, '\t'));
  for (const SharedCard& card : _cards) {
    Log::Info("Card To Play\n{}", Describe(*card, '\t'));
    const Ref<CardVisual> view = ViewOf(card);
    if (!view) continue;
    playedCards.push_back(card);
    playedCardVisual.push_back(view);
    // Out of the hand now, so that the layout in MoveToTable closes the gap.
    std::erase(RevealedCards, view);
  }
  Cues::Play(&Cues::CARD_DEAL);
  StartRoutine(MoveToTable(std::move(_finishCallback)));
}

void CardPool::SimulatePlayedCards(const CardList& _cards) {
  for (const SharedCard& card : _cards) AddCardInPool(card, false);
  PlayCards(_cards, {});
}

Routine CardPool::MoveToTable(Action done) {
  for (const Ref<CardVisual>& view : playedCardVisual) {
    Node& card = Halted(view);
    tween::MoveLocal(this, card, target->LocalPosition(), m_UpdatePosMoveDuration);
    tween::Scale(this, card, CardPlayedScaling, m_UpdatePosMoveDuration);
    // Cancels the seat's turn, so the card lies upright on the screen.
    tween::Rotate(this, card, -RotationOnScreen(node()), m_UpdatePosMoveDuration);
    Turn(*view, true);
  }
  UpdateRevealedCardPosition(false, {});
  co_await Seconds(m_UpdatePosMoveDuration);
  CallIfSet(done);
}

void CardPool::PopPlayedCard(Action _callback, float _duration, float _delay) {
  const float half = _duration / 2;
  const Sequence pulse(this);
  for (const Ref<CardVisual>& view : playedCardVisual) {
    Node& card = view->node();
    card.BringToFront();
    // Both goals are read while the sequence is built, so a card resting at scale 1 grows to 1.2
    // and returns to 1. A duration of 0.4 with a delay of 0.1 has it growing until 0.3 and
    // shrinking until 0.5.
    pulse.Insert(_delay, tween::Scale(this, card, card.Scale() * kPulseScale, half));
    pulse.Insert(_delay + half, tween::Scale(this, card, card.Scale(), half));
  }
  pulse.OnComplete(std::move(_callback));
}

void CardPool::TakeAwayPlayedCards(Vec2 _position, Action _finishCallback) {
  StartRoutine(TakeAway(_position, std::move(_finishCallback)));
}

Routine CardPool::TakeAway(Vec2 position, Action done) {
  co_await Seconds(kLookAtTrickSeconds);
  for (const Ref<CardVisual>& view : playedCardVisual) {
    Node& card = Halted(view);
    tween::Move(this, card, position, kSweepSeconds);
    tween::Scale(this, card, 0, kSweepShrinkSeconds);
  }
  co_await Seconds(kSweepSeconds);
  // The table's list is read afresh after the wait, so the next trick must not be played before
  // `done`. The entries go along with the views, so ViewOf does not answer with a destroyed one.
  for (const Ref<CardVisual>& view : std::exchange(playedCardVisual, {})) {
    std::erase_if(instantiatedCards, [&](const HeldView& held) { return held.view == view; });
    view->node().Destroy();
  }
  playedCards.clear();
  CallIfSet(done);
}

void CardPool::ResetPool(Action _finishCallback) { StartRoutine(Reset(std::move(_finishCallback))); }

Routine CardPool::Reset(Action done) {
  for (const Ref<CardVisual>& view : RevealedCards) {
    Node& card = Halted(view);
    tween::MoveLocalY(this, card, card.LocalPosition().y - kResetDrop, kResetSeconds);
  }
  for (const Views* views : {&CardsInQueue, &playedCardVisual}) {
    for (const Ref<CardVisual>& view : *views) tween::Scale(this, Halted(view), 0, kResetSeconds);
  }
  co_await Seconds(kResetSeconds);
  // By its children, to catch the second view of a card that was added twice as well.
  for (int i = 0; i < node().ChildCount(); ++i) {
    if (Node& child = node().ChildAt(i); child.Get<CardVisual>()) child.Destroy();
  }
  // Emptied before `done`, which may deal the next cards at once.
  RevealedCards.clear();
  CardsInQueue.clear();
  instantiatedCards.clear();
  playedCards.clear();
  playedCardVisual.clear();
  CallIfSet(done);
}

}  // namespace kelvor::MORLAK_KIT
