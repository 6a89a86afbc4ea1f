// M3Deck: the one shuffled pack of a game. The views of the opening deal wait face down under its object.
#pragma once

#include "classic/board/m3_table.h"

namespace kelvor::Match3 {

class M3Deck : public Component, public SingleInstance<M3Deck> {
 public:
  void Init() { Create52Cards(); }

  // Both are false, and change nothing, when the pack is used up.
  // The person's card is face up and answers the pointer. Either list may be none.
  bool IssueACard(PLAYER_TYPE pType, CardList* records, std::vector<Ref<Node>>* visualCards, Node& parent,
                  Vec2 pos, Ref<M3PlayerPool> playerPool);
  // Face up into the table's grids; the table is told that the cell is taken.
  bool IssueATableCard(int row, int column, Grid<Ref<Node>>& views, Grid<M3_CARD>& m3_CARDs, Node& parent,
                       Vec2 localPos);

  // Those without a view yet; the top is the last.
  CardList& GetCards() { return cards; }

 private:
  void OnWake() override { BecomeInstance(); }
  void Create52Cards();
  void Cache12Cards();
  bool IsDeckHasEnoughCards() const { return !cards.empty(); }
  bool IsCacheHaveCards() const { return !cardVisualCache.empty(); }
  CACHE TakeCached(Node& parent, Vec2 pos);
  CACHE BuildTop(Node& parent, Vec2 pos, bool forPerson = false, Ref<M3PlayerPool> playerPool = {});

  CardList cards;
  // The next to deal is the last.
  std::vector<CACHE> cardVisualCache;
};

}  // namespace kelvor::Match3
