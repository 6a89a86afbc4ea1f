/*
 * Draws a card and passes its gestures on. Init fills in the texts, icons and backs and ends in
 * the DETAILED style, and SetCardStyle then chooses between the pips and the middle image by the
 * value that Init stored. Flip swaps the two sides by their width. Gestures pass through
 * RaiseIfEnabled, which drops them while the card is disabled.
 */
#include "cardkit/cards/card_visual.h"

#include "platform/ui/controls/button.h"

namespace kelvor::MORLAK_KIT {
namespace {

template <class... Places>
constexpr unsigned Pips(Places... places) {
  // Each place becomes one bit, so Pips(4, 6) is 16 + 64 = 80.
  return ((1u << places) | ...);
}

// By value, from 2.
constexpr unsigned kPattern[] = {
    Pips(4, 6),
    Pips(4, 5, 6),
    Pips(0, 3, 7, 10),
    Pips(0, 3, 5, 7, 10),
    Pips(0, 3, 7, 10, 11, 12),
    Pips(0, 3, 4, 7, 10, 11, 12),
    Pips(0, 3, 4, 6, 7, 10, 11, 12),
    Pips(0, 1, 2, 3, 5, 7, 8, 9, 10),
    Pips(0, 1, 2, 3, 4, 6, 7, 8, 9, 10),
};

// An image without a picture would be drawn as a plain box.
void ShowIcon(Image& image, const Sprite& icon) {
  image.sprite = icon;
  image.SetEnabled(icon != nullptr);
}

}  // namespace

void CardVisual::Init(int value, CardType type, const Sprite& icon, const Sprite& middleImage,
                      const Sprite& backImage) {
  cardValue = value;
  const std::string rank = RankText(value);
  for (const Ref<Text>& text : {m_Text0, m_Text1}) {
    text->SetText(rank);
    text->color = IsBlack(type) ? m_Black : m_Red;
  }
  ShowIcon(*m_Icon0, icon);
  ShowIcon(*m_Icon1, icon);
  for (const Ref<Image>& pip : m_PatternChildren) ShowIcon(*pip, icon);
  // An ace or a number card brings no picture, so the suit icon stands in, with a scale of its
  // own.
  ShowIcon(*m_MiddleImage, middleImage ? middleImage : icon);
  m_MiddleImage->node().SetScale(middleImage ? m_MiddleImageScale0 : m_MiddleImageScale1);

  // HasPips in the condition keeps the index within the table: 2 reads entry 0 and 10 reads entry
  // 8, the last. Other values skip the loop, as their pattern is hidden anyway.
  for (int place = 0; HasPips() && place < kPipPlaces; ++place) {
    m_PatternChildren.at(place)->node().SetActive(kPattern[value - 2] & Pips(place));
  }
  SetCardStyle(CardStyle::DETAILED);
  for (const Ref<Image>& back : m_BackImages) back->sprite = backImage;
}

void CardVisual::SetCardStyle(CardStyle style) {
  // Aces, court cards and jokers show the middle image in either style.
  const bool pips = HasPips() && style == CardStyle::DETAILED;
  m_PatternParent->SetActive(pips);
  m_MiddleImage->node().SetActive(!pips);
}

void CardVisual::Flip(float duration, Action completeCallback) {
  const float half = duration * 0.5f;
  // The side in view narrows to 0 before the other widens to 1, each in half the time: 0.3 seconds
  // apiece for a duration of 0.6.
  Sequence(this)
      .Append(tween::ScaleX(this, flipped ? m_Back : m_Front, 0, half).SetEase(m_FlipPhase0Ease))
      .Append(tween::ScaleX(this, flipped ? m_Front : m_Back, 1, half).SetEase(m_FlipPhase1Ease))
      .OnComplete(std::move(completeCallback));
  // This must follow the lines above, which pick the sides by the old value.
  flipped = !flipped;
}

void CardVisual::SetDisabled(bool toggle, Action clickCallback) {
  disabled = toggle;
  m_DisabledOverlay->SetActive(toggle);
  // GetOrAdd lets repeated calls share one button on the overlay.
  m_DisabledOverlay->GetOrAdd<Button>().OnClick.Set(this, std::move(clickCallback));
}

void CardVisual::OnPointerClick() {
  // A click that arrives during a drag is dropped, so a dragged card does not count as tapped.
  if (!isDragging) RaiseIfEnabled(OnPointerClickEvent);
}

void CardVisual::OnDrag() {
  // The flag is kept up even while the card is disabled, so enabling it in the middle of a drag
  // finds the right state.
  isDragging = true;
  RaiseIfEnabled(OnDragEvent);
}

void CardVisual::OnEndDrag() {
  isDragging = false;
  RaiseIfEnabled(OnEndDragEvent);
}

void CardVisual::RaiseIfEnabled(const Event<>& event) const {
  if (!disabled) event.Raise();
}

}  // namespace kelvor::MORLAK_KIT
