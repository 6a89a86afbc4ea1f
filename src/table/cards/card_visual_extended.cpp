/*
 * Switches a card's back between the store's picture and the default images. Both ways in end in
 * SetCurrentBackSideState, which turns one on and the other off together, so the two do not show
 * at once.
 */
#include "table/cards/card_visual_extended.h"

namespace kelvor::table {

void CardVisualExtended::UpdateBackImage(Sprite cardBackSprite, CardVisualBackState_Ext cardBackConfig) {
  if (!cardBackSprite) return SetCurrentBackSideState(CardVisualBackState_Ext::DEFAULT);
  // The picture is in place before its node is shown. The early return above leaves the earlier
  // picture in the hidden image.
  m_SimpleBGImage_Ext->sprite = std::move(cardBackSprite);
  SetCurrentBackSideState(cardBackConfig);
}

void CardVisualExtended::SetCurrentBackSideState(CardVisualBackState_Ext state) {
  m_CurrentBackSideState = state;
  const bool simple = m_CurrentBackSideState == CardVisualBackState_Ext::SIMPLE;
  m_SimpleBGImage_Ext->node().SetActive(simple);
  for (const Ref<Image>& image : m_BackImages_Ext) image->node().SetActive(!simple);
}

}  // namespace kelvor::table
