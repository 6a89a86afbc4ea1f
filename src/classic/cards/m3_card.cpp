/*
 * Makes a card's view: builds it under its parent, places it or flies it there, grows it from
 * nothing, and sets its side and its input as asked.
 */
#include "classic/cards/m3_card.h"

#include "cardkit/cards/card_builder.h"

namespace kelvor::Match3 {
namespace {

constexpr float kGrowSeconds = 0.35f;

}  // namespace

using namespace MORLAK_KIT;

// cardPassSpeed and cardSize are declared before cardObj, so they have their values when
// BuildNewCard runs in its initializer.
M3Card::M3Card(M3GenericCards card, Node& parent, Vec2 startPos, bool assignInputCallback, bool revealed,
               Ref<M3PlayerPool> playerPool)
    : card(card),
      cardObj(BuildNewCard(card, startPos, parent, {}, assignInputCallback, /*noMove=*/true, revealed,
                           /*makeTopChild=*/false, std::move(playerPool))) {}

Node& M3Card::BuildNewCard(const ICard& shown, Vec2 start, Node& parent, Action moveFinishCallback,
                           bool assignInputCallback, bool noMove, bool fastFlip, bool makeTopChild,
                           Ref<M3PlayerPool> playerPool) const {
  Node& object = CardBuilder::instance()->BuildCard(shown, parent);
  CardVisual& view = object.Require<CardVisual>();
  if (makeTopChild) object.SetSiblingIndex(0);
  if (noMove) {
    object.SetLocalPosition(start);
    CallIfSet(moveFinishCallback);
  } else {
    // cardPassSpeed is used as the flight's duration, so a larger value is slower.
    tween::MoveLocal(&view, object.SetPosition(start), {}, cardPassSpeed)
        .OnComplete(std::move(moveFinishCallback));
  }
  // The tween is tied to the view, not to this object, which may be dropped before the growth
  // ends.
  tween::Scale(&view, object.SetScale(0), cardSize, kGrowSeconds);
  view.SetCardStyle(CardStyle::SIMPLE);
  if (!fastFlip) view.Flip(0);
  if (assignInputCallback) M3Globals::AddCardVisualCallback(view, std::move(playerPool));
  return object;
}

}  // namespace kelvor::Match3
