// CardVisualExtended: a card view whose back can be one of the store's.
#pragma once

#include <vector>

#include "cardkit/cards/card_visual.h"
#include "platform/ui/image.h"

namespace kelvor::table {

enum class CardVisualBackState_Ext { SIMPLE, DEFAULT };

class CardVisualExtended : public MORLAK_KIT::CardVisual {
 public:
  // The store's back, and the default one.
  Ref<Image> m_SimpleBGImage_Ext;
  std::vector<Ref<Image>> m_BackImages_Ext;

  // Without a picture the default back shows, whatever the configuration.
  void UpdateBackImage(Sprite cardBackSprite, CardVisualBackState_Ext cardBackConfig);

 private:
  void SetCurrentBackSideState(CardVisualBackState_Ext state);

  CardVisualBackState_Ext m_CurrentBackSideState = CardVisualBackState_Ext::DEFAULT;
};

}  // namespace kelvor::table
