// M3Globals: the classic game's rule book, with its constants, its timer and its small helpers.
#pragma once

#include <array>

#include "cardkit/cards/card.h"
#include "classic/types.h"
#include "platform/engine/core/service.h"
#include "platform/engine/values/random.h"
#include "platform/ui/visual.h"

namespace kelvor::MORLAK_KIT {
class CardVisual;
}

namespace kelvor::Match3 {

class M3Player;
class M3PlayerPool;

class M3Globals : public Component {
 public:
  static constexpr int MAX_ROWS_IN_TABLE = 7;
  static constexpr int MAX_COLUMN_IN_TABLE = 5;
  static constexpr int MAX_CELLS_IN_TABLE = MAX_ROWS_IN_TABLE * MAX_COLUMN_IN_TABLE;
  static constexpr float CARD_SIZE = 0.71f;
  static constexpr float FRAME_SIZE = 0.88f;

  // In seconds.
  static constexpr float FRAME_LOAD_TIME = 2;
  static constexpr float PLAYER_LOAD_TIME = 30;
  static constexpr float CARD_PASS_TIME = 0.5f;
  static constexpr float CARD_FLIP_TIME = 0.25f;
  static constexpr float CARD_POPUP_TIME = CARD_FLIP_TIME;
  static constexpr float SCORE_NOTIFIER_TIME = 4;
  static constexpr float MIN_AI_DECISION_TIME = 3;
  static constexpr float MAX_AI_DECISION_TIME = 6;
  static constexpr float COMBO_TOTAL_SHOW_TIME = FRAME_LOAD_TIME * 0.5f;
  static constexpr float GAME_START_END_DELAY = 1;
  static constexpr float HOW_TO_PLAY_CROSS_POPUP_TIME = 0.3f;
  static constexpr float MASK_FADE_TIME = 0.2f;

  // The bounds, both included, of the draw for the first turn.
  static constexpr int MIN_PLAYER = 0;
  static constexpr int MAX_PLAYER = 2;

  static constexpr Vec2 LOCAL_PLAYER_POOL_LOC_LEFT{-156, 0};
  static constexpr Vec2 LOCAL_PLAYER_POOL_LOC_RIGHT{156, 0};
  static constexpr Vec2 LOCAL_PLAYER_POOL_LOC_TOP{0, 125};
  static constexpr Vec2 LOCAL_PLAYER_POOL_LOC_BOTTOM{0, -120};
  static constexpr float LOCAL_PLAYER_POOL_SCL_LEFT_RIGHT = 0.73515f;
  static constexpr float LOCAL_PLAYER_POOL_SCL_TOP_BOTTOM = 1;
  static constexpr float MAIN_PLAYER_POOL_SCL = 1.1f;
  static constexpr Vec2 MAIN_PLAYER_POOL_TRANS{30, -35};
  static constexpr float MAIN_PLAYER_AVATER_SCALE = 1;

  static constexpr SortingLayer MASK_SORT_LAYER = SortingLayer::M3Layer;
  static constexpr int MASK_SORT_INDEX = 0;
  static constexpr int FRAME_SORT_INDEX = 1;
  static constexpr int CARD_SORT_INDEX = 2;
  static constexpr int NOTIFY_SORT_INDEX = 3;

  static constexpr std::string_view M3_KEY = "MATCH3";
  static constexpr int PRE_CACHE_AMOUNT = 12;

  // Line shapes. The placed cell is the last of the three; NULL_DIRECTION has no cells.
  static CellList GetCellsByDirection(DIRECTION direction) {
    return GetCellsByDirectionAndMain(direction, {});
  }
  static CellList GetCellsByDirectionAndMain(DIRECTION direction, M3_CELLS main);
  static DIRECTION GetNextDirection(DIRECTION direction) { return rules::NextDirection(direction); }

  // Both are false for an empty list. The second does not look at the last cell.
  static bool IsCellsHasCards(const CellList& cells);
  static bool IsCellsHasCardsIgnoreMiddle(const CellList& cells);

  // Tests of the table's cards on three cells of the board.
  static bool IsTrio(const CellList& cells) { return rules::IsTrio(CardsOn(cells)); }
  static bool IsPureSequence(const CellList& cells) { return rules::IsPureSequence(CardsOn(cells)); }
  static bool IsRun(const CellList& cells) { return rules::IsRun(CardsOn(cells)); }
  static bool IsColor(const CellList& cells) { return rules::IsColor(CardsOn(cells)); }
  static bool IsPair(const CellList& cells) { return rules::IsPair(CardsOn(cells)); }
  static SCORE_RULES GetMatchScore(const CellList& cells) { return rules::Classify(CardsOn(cells)); }

  static bool IsSeq(CARDS A, CARDS B, CARDS C);
  // Queen and king, then the ace.
  static bool IsLoopSeq(CARDS A, CARDS B, CARDS C);
  static bool IsEq(CARDS A, CARDS B) { return A == B; }

  // Row, column and points of the card's best high-priority cell: the later of equals, or zeros without any.
  static std::array<int, 3> GeRowColumnWithBestScore(M3_CARD card);

  // To and from the card kit. What is outside the tables becomes -1, JOKER, NONE or NULLTYPE.
  static int GetCardValueByCardsEnum(CARDS rank);
  static CARDS GetCardsEnumByCardValue(int value);
  static MORLAK_KIT::CardType GetCardTypeByEnumCardType(CARD_TYPE suit);
  static CARD_TYPE GetEnumCardTypeByCardType(MORLAK_KIT::CardType suit);

  static CardList Get52Cards();
  // Empties `cards`.
  static CardList Get52ShuffleCards(CardList& cards);
  static CardList Get13CardsWithGivenType(CARD_TYPE suit);
  static CardList& GetReversedCardList(CardList& cards);

  template <class T>
  static T GetRandomFromList(const std::vector<T>& list) {
    return Use<Random>().Pick(list);
  }
  template <class Array>
  static auto GetRandomFromArray(const Array& array) {
    return Use<Random>().Pick(array);
  }

  static Vec2 GetPlayerPoolLocByAlignment(PLAYER_POOL_ALIGNMENT alignment);
  static Vec2 GetPlayerPoolSclByAlignment(PLAYER_POOL_ALIGNMENT alignment);

  // Leads a view's gestures to the input manager, or cuts them off.
  static void AddCardVisualCallback(MORLAK_KIT::CardVisual& view, Ref<M3PlayerPool> playerPool);
  static void ResetCardVisualCallback(MORLAK_KIT::CardVisual& view);
  static bool IsRevealed(const MORLAK_KIT::CardVisual& view);
  // The left and bottom edges are inside and the others are not, so neighbouring areas never share a point.
  static bool IsPosInsideObjectArea(Vec2 worldPoint, const Node& object);

  // Lifts an object above the dimming mask, or puts it back.
  static void AddMask(Ref<Node> object, int order);
  static void RemoveMask(Ref<Node> object);

  // The timer of every wait in the game. It ends with the scene, and only then.
  static constexpr float kDefaultDelay = -1;
  static void LilDelay(Action callback, float delay);

  // Negative, zero or positive as `a` has fewer, as many or more points than `b`.
  static int ShortPlayerByScore(const M3Player& a, const M3Player& b);

 private:
  static rules::Triple CardsOn(const CellList& cells);
};

}  // namespace kelvor::Match3
