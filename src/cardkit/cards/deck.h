// Deck: keeps and shuffles the cards that a game's own deck builds.
#pragma once

#include <memory>
#include <vector>

#include "cardkit/cards/card.h"
#include "platform/engine/scene/component.h"

namespace kelvor::MORLAK_KIT {

class Deck : public Component {
 public:
  using CardList = std::vector<std::shared_ptr<ICard>>;

  // Takes the cards from Build, unshuffled. The deck is empty until then.
  void Init() { cards = Build(); }
  virtual void ShuffleCards();
  CardList& Cards() { return cards; }

 protected:
  Deck() = default;
  virtual CardList Build() = 0;
  // Throws std::out_of_range before anything changes.
  void Swap(int i1, int i2) { cards.at(i1).swap(cards.at(i2)); }

 private:
  CardList cards;
};

}  // namespace kelvor::MORLAK_KIT
