/*
 * Makes a card object from a rule card in steps: the kit builds the node, the view gets its style
 * and back, and CardData records the suit and rank. The built object must carry both
 * CardVisualExtended and CardData.
 */
#include "table/cards/build_card.h"

#include "cardkit/cards/card_builder.h"
#include "lobby/store/kelvor_gold_store.h"
#include "table/cards/card_visual_extended.h"
#include "table/cards/playing_card.h"

namespace kelvor::table {

CardData& BuildCard(rules::Card card, Node& parent) {
  Node& object = MORLAK_KIT::CardBuilder::instance()->BuildCard(PlayingCard(card), parent);
  auto& view = object.SetLocalPosition({}).Require<CardVisualExtended>();
  view.SetCardStyle(MORLAK_KIT::CardStyle::SIMPLE);
  // Without a store the view keeps the back it was built with. Skin value 0 means the default
  // back; any other value shows the store's picture.
  if (const auto store = KelvorExtras::KelvorGoldStore::instance()) {
    using enum CardVisualBackState_Ext;
    const auto back = store->SelectedCardSkinValue() == 0 ? DEFAULT : SIMPLE;
    view.UpdateBackImage(store->SelectedCardSkin(), back);
  }
  auto& data = object.Require<CardData>();
  data.SetCard(card);
  return data;
}

Tween GrowIn(CardData& card, float seconds) {
  // The scale is set to 0 before the tween starts. OutBack swells a little past full size before
  // it settles at 1.
  return tween::Scale(&card, card.node().SetScale(0), 1, seconds).SetEase(Ease::OutBack);
}

}  // namespace kelvor::table
