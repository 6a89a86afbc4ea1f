/*
 * Gives the suits, ranks and scoring lines their texts, the first two from tables indexed by the
 * enum value.
 */
#include "classic/types.h"

#include <array>

namespace kelvor::Match3 {

std::string_view NameOf(CARD_TYPE suit) {
  constexpr std::array kNames{"CLUB", "DIAMOND", "HEART", "SPADE", "NULLTYPE"};
  // The table must keep the order of the enum: HEART is 2 and picks the third name. A value past
  // the end throws.
  return kNames.at(static_cast<std::size_t>(suit));
}

std::string_view NameOf(CARDS rank) {
  constexpr std::array kNames{"ACE",   "TWO",  "THREE", "FOUR", "FIVE",  "SIX",  "SEVEN",
                              "EIGHT", "NINE", "TEN",   "JACK", "QUEEN", "KING", "JOKER"};
  return kNames.at(static_cast<std::size_t>(rank));
}

std::string_view CaptionOf(SCORE_RULES line) {
  switch (line) {
    case SCORE_RULES::TRIO:
      return "TRIO";
    case SCORE_RULES::PURE_RUN:
      return "PURE RUN";
    case SCORE_RULES::RUN:
      return "RUN";
    case SCORE_RULES::COLOR:
      return "COLOR";
    case SCORE_RULES::PAIR:
      return "PAIR";
    default:
      // Covers any line without a caption of its own.
      return "ZERO";
  }
}

}  // namespace kelvor::Match3
