/*
 * Holds helpers that the deck, the game manager and the diagnostics share: tests of board cells,
 * card conversions, pack building, gesture wiring, masks and a timer. The class keeps no state of
 * its own; what depends on the game is read from M3Table, M3InputManager and M3UIManager when a
 * call or a gesture needs it. Line shapes and scoring are passed on to the shared rules, after
 * cards are converted with ToRules.
 */
#include "classic/m3_globals.h"

#include <algorithm>

#include "cardkit/cards/card_visual.h"
#include "classic/board/m3_table.h"
#include "classic/seats/m3_input_manager.h"
#include "classic/seats/m3_player.h"
#include "classic/ui/m3_ui_manager.h"
#include "platform/engine/host/screen.h"
#include "rules/greedy.h"
#include "table/board/line_rules.h"
#include "table/cards/gestures.h"

namespace kelvor::Match3 {
namespace {

using MORLAK_KIT::CardType;
using MORLAK_KIT::CardVisual;

constexpr int Code(CARDS rank) { return static_cast<int>(rank); }

// The range is tested first, so the table is not asked about a cell off the board.
bool HasCard(M3_CELLS cell) {
  const M3Table& table = *M3Table::instance();
  return M3Table::IsRowColumnInRange(cell.row, cell.column) && !table.IsCellHaveNoCard(cell.row, cell.column);
}

}  // namespace

CellList M3Globals::GetCellsByDirectionAndMain(DIRECTION direction, M3_CELLS main) {
  return table::LineRules::GetCellsByDirectionAndMain(direction, main);
}

bool M3Globals::IsCellsHasCards(const CellList& cells) {
  return !cells.empty() && std::ranges::all_of(cells, HasCard);
}

bool M3Globals::IsCellsHasCardsIgnoreMiddle(const CellList& cells) {
  // The test for an empty list must come first, as end() - 1 needs an element. Of three cells, the
  // first two must hold cards and the last may be free.
  return !cells.empty() && std::all_of(cells.begin(), cells.end() - 1, HasCard);
}

// Reads the first three cells in list order. The checked access fails on a shorter list, so
// callers must pass a full line.
rules::Triple M3Globals::CardsOn(const CellList& cells) {
  const auto& grid = M3Table::instance()->GetM3_Cards();
  const auto on = [&](M3_CELLS cell) { return ToRules(grid.at(cell.row).at(cell.column)); };
  return {on(cells.at(0)), on(cells.at(1)), on(cells.at(2))};
}

bool M3Globals::IsSeq(CARDS A, CARDS B, CARDS C) { return rules::IsSeq(Code(A), Code(B), Code(C)); }

bool M3Globals::IsLoopSeq(CARDS A, CARDS B, CARDS C) {
  // The sum lets queen and king come in either order, but the ace has to be third: king, queen,
  // ace passes and ace, queen, king does not.
  return C == CARDS::ACE && Code(A) + Code(B) == Code(CARDS::QUEEN) + Code(CARDS::KING);
}

// Without a candidate the answer is 0, 0, 0. Row 0 and column 0 are also a real cell, so those two
// alone do not show that nothing was found.
std::array<int, 3> M3Globals::GeRowColumnWithBestScore(M3_CARD card) {
  const rules::ScoredCell best =
      rules::BestCell(M3Table::instance()->Layout(), ToRules(card), rules::Ties::Last)
          .value_or(rules::ScoredCell{});
  return {best.cell.row, best.cell.column, best.points};
}

int M3Globals::GetCardValueByCardsEnum(CARDS rank) {
  return rank >= CARDS::ACE && rank <= CARDS::KING ? ToRules({rank}).FaceValue() : -1;
}

CARDS M3Globals::GetCardsEnumByCardValue(int value) {
  if (value == MORLAK_KIT::kAce) return CARDS::ACE;
  // Rank codes lie one below the card kit's values here: 5 becomes code 4, while 0 becomes JOKER.
  return value >= 2 && value <= MORLAK_KIT::kKing ? static_cast<CARDS>(value - 1) : CARDS::JOKER;
}

CardType M3Globals::GetCardTypeByEnumCardType(CARD_TYPE suit) {
  // The cast keeps the number, so the four suits must be numbered alike in both enums.
  return suit >= CARD_TYPE::CLUB && suit <= CARD_TYPE::SPADE ? static_cast<CardType>(suit) : CardType::NONE;
}

CARD_TYPE M3Globals::GetEnumCardTypeByCardType(CardType suit) {
  return suit >= CardType::CLUB && suit <= CardType::SPADE ? static_cast<CARD_TYPE>(suit)
                                                           : CARD_TYPE::NULLTYPE;
}

CardList M3Globals::Get52Cards() {
  CardList pack;
  for (const CARD_TYPE suit : {CARD_TYPE::CLUB, CARD_TYPE::DIAMOND, CARD_TYPE::HEART, CARD_TYPE::SPADE}) {
    std::ranges::copy(Get13CardsWithGivenType(suit), std::back_inserter(pack));
  }
  return pack;
}

CardList M3Globals::Get52ShuffleCards(CardList& cards) {
  CardList shuffled;
  while (!cards.empty()) {
    shuffled.push_back(GetRandomFromList(cards));
    // Each round moves one picked card, so the loop ends with `cards` empty. Erasing by value
    // removes the first equal card, which is the same card in a pack without duplicates.
    cards.erase(std::ranges::find(cards, shuffled.back()));
  }
  return shuffled;
}

CardList M3Globals::Get13CardsWithGivenType(CARD_TYPE suit) {
  CardList cards;
  for (int rank = Code(CARDS::ACE); rank <= Code(CARDS::KING); ++rank) {
    cards.push_back({static_cast<CARDS>(rank), suit});
  }
  return cards;
}

CardList& M3Globals::GetReversedCardList(CardList& cards) {
  std::ranges::reverse(cards);
  return cards;
}

Vec2 M3Globals::GetPlayerPoolLocByAlignment(PLAYER_POOL_ALIGNMENT alignment) {
  // Indexed by the enum's number, so the order here must follow PLAYER_POOL_ALIGNMENT. A number
  // beyond the four places throws.
  constexpr std::array kPlaces{LOCAL_PLAYER_POOL_LOC_LEFT, LOCAL_PLAYER_POOL_LOC_RIGHT,
                               LOCAL_PLAYER_POOL_LOC_TOP, LOCAL_PLAYER_POOL_LOC_BOTTOM};
  return kPlaces.at(static_cast<std::size_t>(alignment));
}

Vec2 M3Globals::GetPlayerPoolSclByAlignment(PLAYER_POOL_ALIGNMENT alignment) {
  const bool beside = alignment == PLAYER_POOL_ALIGNMENT::LEFT || alignment == PLAYER_POOL_ALIGNMENT::RIGHT;
  return Vec2{1, 1} * (beside ? LOCAL_PLAYER_POOL_SCL_LEFT_RIGHT : LOCAL_PLAYER_POOL_SCL_TOP_BOTTOM);
}

void M3Globals::AddCardVisualCallback(CardVisual& view, Ref<M3PlayerPool> playerPool) {
  // The listener outlives this call, so it holds its own copies of the pool and the handler, but
  // only a reference to the view. The input manager is looked up at each gesture.
  const auto lead = [&](Event<>& gesture, auto handler) {
    gesture.Add(&view,
                [&view, playerPool, handler] { (*M3InputManager::instance().*handler)(view, playerPool); });
  };
  lead(view.OnPointerClickEvent, &M3InputManager::OnPointerClickEvent);
  lead(view.OnBeginDragEvent, &M3InputManager::OnBeginDragEvent);
  lead(view.OnDragEvent, &M3InputManager::OnDragEvent);
  lead(view.OnEndDragEvent, &M3InputManager::OnEndDragEvent);
}

void M3Globals::ResetCardVisualCallback(CardVisual& view) { table::ClearGestureListeners(view); }

bool M3Globals::IsRevealed(const CardVisual& view) { return !view.Flipped(); }

bool M3Globals::IsPosInsideObjectArea(Vec2 worldPoint, const Node& object) {
  // An object scaled to 0, as a cached card is when it starts to pop up, has no inverse transform
  // and contains no point.
  if (object.ToCanvas().Determinant() == 0) return false;
  const Vec2 point = object.ToCanvas().Unapply(worldPoint * kCanvasUnitsPerWorldUnit);
  const Rect& area = object.LocalRect();
  // With areas from 0 to 10 and from 10 to 20, a point at 10 belongs to the second only.
  return area.Contains(point) && point.x < area.max.x && point.y < area.max.y;
}

void M3Globals::AddMask(Ref<Node> object, int order) {
  if (!object) return;
  // An existing canvas is reused, so a second call just sets the layer and order again.
  Canvas& canvas = object->GetOrAdd<Canvas>();
  canvas.layer = MASK_SORT_LAYER;
  canvas.order = order;
}

void M3Globals::RemoveMask(Ref<Node> object) {
  // A null object, or one without a canvas, is left alone.
  if (Canvas* canvas = object ? object->Get<Canvas>() : nullptr) canvas->DestroyImmediate();
}

void M3Globals::LilDelay(Action callback, float delay) {
  // The cast drops the fraction, so -1 and also -1.5 become the default of one second, while 0 and
  // -0.5 are passed on as they are.
  if (static_cast<int>(delay) == kDefaultDelay) delay = GAME_START_END_DELAY;
  tween::Interval(M3UIManager::instance()->helper, delay).OnComplete(std::move(callback));
}

int M3Globals::ShortPlayerByScore(const M3Player& a, const M3Player& b) {
  // Subtracts two comparisons instead of the scores, so the result is -1, 0 or 1 and cannot
  // overflow: 30 against 20 gives 1 - 0 = 1.
  return (a.GetScore() > b.GetScore()) - (a.GetScore() < b.GetScore());
}

}  // namespace kelvor::Match3
