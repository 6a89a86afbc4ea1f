/*
 * Stores what a card is and moves it in answer to the pointer. Two tweens share the work: pose_
 * for scale and tilt, glide_ for the way home. Lift, Lower and GlideHome stop the earlier ones
 * before they start or set anything, so that no two drive the same value.
 */
#include "table/cards/card_data.h"

#include "platform/engine/host/input.h"
#include "platform/ui/visual.h"
#include "table/cards/gestures.h"

namespace kelvor::table {
namespace {

constexpr float kRevealSeconds = 0.3f;
constexpr float kLiftSeconds = 0.12f;
constexpr float kLiftedScale = 1.15f;
constexpr float kLiftedDegrees = -5;

}  // namespace

void CardData::SetCard(rules::Card card) {
  // The suit crosses over by number, so both enums must number the suits alike; Card() casts it
  // back.
  CardType = static_cast<MORLAK_KIT::CardType>(card.suit);
  KM3CardValue = card.rank;
  ICardValue = card.FaceValue();
}

void CardData::RevealCard(Action finishCallback, bool noAnimation) {
  if (IsCardRevealed()) return CallIfSet(finishCallback);
  CardVisual().Flip(noAnimation ? 0 : kRevealSeconds, std::move(finishCallback));
}

void CardData::CalculateDragOffset() { dragOffset = GripOn(node()); }

// Keeps the grip: a card at (4, 3) taken at (5, 3) has offset (1, 0), and with the pointer at (7,
// 3) it lies at (6, 3).
void CardData::UpdateCardDragPos() { node().SetPosition(Use<Input>().PointerPosition() - dragOffset); }

void CardData::Lift() {
  glide_.Kill();
  node().GetOrAdd<Canvas>().layer = SortingLayer::Drag;
  Pose(kLiftedScale, kLiftedDegrees, kLiftSeconds);
}

void CardData::Lower() {
  // Both tweens must stop before the reset below, or their next step would overwrite it.
  glide_.Kill();
  pose_.Kill();
  if (Canvas* canvas = node().Get<Canvas>()) canvas->DestroyImmediate();
  node().SetScale(1).SetRotation(0);
}

void CardData::GlideHome(float seconds, Action arrived) {
  Lift();
  // Replaces the pose that Lift has just begun, so the card straightens from its present scale and
  // tilt instead of growing first.
  Pose(1, 0, seconds);
  glide_ = tween::MoveLocal(this, node(), {}, seconds).OnComplete([this, arrived = std::move(arrived)] {
    Lower();
    CallIfSet(arrived);
  });
}

void CardData::SendHome() {
  // A card at its anchor that still has a canvas is lifted or just setting off, so it needs the
  // glide to be lowered again.
  if (node().LocalPosition() != Vec2{} || node().Get<Canvas>()) GlideHome(kReturnSeconds);
}

void CardData::Pose(float scale, float degrees, float seconds) {
  pose_.Kill();
  pose_ = Sequence(this)
              .Append(tween::Scale(this, node(), scale, seconds))
              .Join(tween::Rotate(this, node(), degrees, seconds));
}

void CardData::ClearListeners() { ClearGestureListeners(CardVisual()); }

}  // namespace kelvor::table
