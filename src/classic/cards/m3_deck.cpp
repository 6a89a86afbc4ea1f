/*
 * Shuffles a pack and deals it from the end, to a player or into a cell of the table. Caching
 * moves the top cards from `cards` into `cardVisualCache`, so an undealt card is in one of the two
 * lists. Both issue methods use up the cache first and then build a view for each card as it is
 * dealt. Create52Cards has to run before the first deal.
 */
#include "classic/cards/m3_deck.h"

#include <algorithm>

#include "cardkit/cards/card_visual.h"
#include "classic/cards/m3_card.h"

namespace kelvor::Match3 {
namespace {

using MORLAK_KIT::CardVisual;

constexpr int kShuffles = 3;

}  // namespace

void M3Deck::Create52Cards() {
  cards = M3Globals::Get52Cards();
  // Each pass empties `cards` and returns a new list, so the result has to be assigned back.
  for (int i = 0; i < kShuffles; ++i) cards = M3Globals::Get52ShuffleCards(cards);
  Cache12Cards();
}

void M3Deck::Cache12Cards() {
  for (int built = 0; built < M3Globals::PRE_CACHE_AMOUNT && IsDeckHasEnoughCards(); ++built) {
    cardVisualCache.push_back(BuildTop(node(), node().Position()));
  }
  // The views were built top first, and TakeCached pops from the back, so the reversal keeps the
  // pack's order. Of 52 cards, indices 51 to 40 are cached and dealt in that order, and BuildTop
  // goes on at 39.
  std::ranges::reverse(cardVisualCache);
}

CACHE M3Deck::BuildTop(Node& parent, Vec2 pos, bool forPerson, Ref<M3PlayerPool> playerPool) {
  // Copied, because pop_back ends the element. The pack must not be empty here.
  const M3_CARD top = cards.back();
  cards.pop_back();
  return {M3Card(M3GenericCards(top), parent, pos, forPerson, forPerson, std::move(playerPool)).cardObj, top};
}

CACHE M3Deck::TakeCached(Node& parent, Vec2 pos) {
  const CACHE next = cardVisualCache.back();
  cardVisualCache.pop_back();
  next.card->SetParent(parent);
  tween::Scale(this, next.card->SetLocalPosition(pos).SetScale(0), M3Globals::CARD_SIZE,
               M3Globals::CARD_POPUP_TIME);
  return next;
}

bool M3Deck::IssueACard(PLAYER_TYPE pType, CardList* records, std::vector<Ref<Node>>* visualCards,
                        Node& parent, Vec2 pos, Ref<M3PlayerPool> playerPool) {
  // Testing the pack alone is enough: 40 cards remain after caching, and none of them is dealt
  // before the cache is used up.
  if (!IsDeckHasEnoughCards()) return false;
  const bool forPerson = pType == PLAYER_TYPE::MAIN;
  const bool cached = IsCacheHaveCards();
  const CACHE dealt = cached ? TakeCached(parent, pos) : BuildTop(parent, pos, forPerson, playerPool);
  // A cached view was built without the person's flag and pool, so it is turned and connected
  // here; BuildTop receives both directly.
  if (cached && forPerson) {
    CardVisual& view = dealt.card->Require<CardVisual>();
    view.Flip(0);
    M3Globals::AddCardVisualCallback(view, playerPool);
  }
  if (records) records->push_back(dealt.m3_card);
  if (visualCards) visualCards->push_back(dealt.card);
  return true;
}

bool M3Deck::IssueATableCard(int row, int column, Grid<Ref<Node>>& views, Grid<M3_CARD>& m3_CARDs,
                             Node& parent, Vec2 localPos) {
  if (!IsDeckHasEnoughCards()) return false;
  M3Table& table = *M3Table::instance();
  table.IncCardCounter();

  const bool cached = IsCacheHaveCards();
  const CACHE dealt = cached ? TakeCached(parent, localPos) : BuildTop(parent, localPos);
  CardVisual& view = dealt.card->Require<CardVisual>();
  // A cached card is already growing from scale 0, so it turns at once; a new one turns over 0.25
  // seconds.
  view.Flip(cached ? 0 : M3Globals::CARD_FLIP_TIME);
  M3Globals::ResetCardVisualCallback(view);

  views.at(row).at(column) = dealt.card;
  m3_CARDs[row][column] = dealt.m3_card;
  table.AddCellToCloseList(row, column);
  table.AddHighPriorityCells(row, column);
  return true;
}

}  // namespace kelvor::Match3
