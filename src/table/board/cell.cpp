/*
 * Holds the card of one place and shows its arrival, highlight and loading frame. SetCardData
 * records the card first, then moves it into the shared card layer and lets it travel, so the
 * callback marks the end of the move and not the change of state.
 */
#include "table/board/cell.h"

#include "platform/ui/effects/shine.h"

namespace kelvor::table {
namespace {

constexpr float kCardMoveSeconds = 0.55f;
constexpr float kLoadFrameSeconds = 1;

}  // namespace

void Cell::OnStart() {
  ResetLoading();
  SetHighlighted(false);
}

void Cell::SetCardData(Ref<CardData> cardData, Action finishCallback, bool noAnimation) {
  // Null leaves the present card where it is and still calls back, so a waiting caller goes on.
  // SetTempCardData is the way to clear a cell.
  if (!cardData) return CallIfSet(finishCallback);
  m_CardData = cardData;
  Node& card = cardData->node();
  card.SetParent(*CardParentTrans);
  // Ends a glide or pose still running, which would otherwise pull against the move below, and
  // takes the card out of the drag layer.
  cardData->Lower();
  cardData->CardVisual().SetDisabled(false, {});

  // In the layer's own space, as a banner may shift the table while the card is under way.
  const Vec2 target = CardParentTrans->ToCanvas().Unapply(node().CanvasPosition());
  if (noAnimation) {
    card.SetLocalPosition(target);
    CallIfSet(finishCallback);
  } else {
    tween::MoveLocal(this, card, target, kCardMoveSeconds)
        .SetEase(Ease::OutCubic)
        .OnComplete(std::move(finishCallback));
  }
}

void Cell::SetHighlighted(bool highlighted) {
  m_Highlight->SetActive(highlighted);
  if (Shine* shine = node().Get<Shine>()) shine->SetEnabled(highlighted);
}

void Cell::LoadFrame(Action finishCallback) {
  tween::Fill(this, m_LoadingImage, 1, kLoadFrameSeconds).OnComplete(std::move(finishCallback));
}

}  // namespace kelvor::table
