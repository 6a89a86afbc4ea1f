// The plain values of the classic game.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/core/ref.h"
#include "rules/scoring.h"

namespace kelvor {
class Node;
}

namespace kelvor::Match3 {

enum class CARD_TYPE { CLUB, DIAMOND, HEART, SPADE, NULLTYPE };
enum class CARDS { ACE, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE, TEN, JACK, QUEEN, KING, JOKER };
enum class PLAYER_TYPE { MAIN, AI, NONEXISTEDSOMEBODY };
enum class PLAYER_POOL_ALIGNMENT { LEFT, RIGHT, TOP, BOTTOM };

using DIRECTION = rules::DIRECTION;
using SCORE_RULES = rules::MatchBonus;

// In this game `row` runs from left to right and `column` from bottom to top.
using M3_CELLS = rules::Cell;
using CellList = std::vector<M3_CELLS>;

// The zero record is the ace of clubs, so it never tells whether a cell is empty.
struct M3_CARD {
  CARDS value = CARDS::ACE;
  CARD_TYPE type = CARD_TYPE::CLUB;

  bool operator==(const M3_CARD&) const = default;
};
using CardList = std::vector<M3_CARD>;

// A card and the view that was built for it in advance.
struct CACHE {
  Ref<Node> card;
  M3_CARD m3_card;
};

constexpr rules::Card ToRules(M3_CARD card) {
  return {static_cast<rules::Suit>(card.type), static_cast<int>(card.value) + rules::kAce};
}

std::string_view NameOf(CARD_TYPE suit);
std::string_view NameOf(CARDS rank);
// As the player reads it: "PURE RUN".
std::string_view CaptionOf(SCORE_RULES line);

}  // namespace kelvor::Match3
