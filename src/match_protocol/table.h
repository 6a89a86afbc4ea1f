// The cards and scores of a dealt match: the board, and every seat's slice and hand. The server judges moves
// with it, and a program that plays follows the match with it.
#pragma once

#include <array>
#include <vector>

#include "match_protocol/payloads.h"
#include "rules/greedy.h"

namespace kelvor::KelvorMatch3MP {

inline constexpr int kMinSeats = 2, kMaxSeats = 4;

class Table {
 public:
  using Pack = std::array<rules::Card, rules::kPackSize>;

  // `pack` is in the order of the deal.
  Table(const Pack& pack, int seats);

  const std::vector<int>& Scores() const { return scores; }
  bool HasCards(int seat) const { return !hands[seat].empty(); }
  // Whether the board is full or no seat holds a card.
  bool IsPlayedOut() const;

  // Whether the card is in that seat's hand and is the card named, and the cell is on the board and empty.
  bool IsLegal(const MoveData& move) const;
  // Places and scores a legal move, and draws the seat's next card.
  void Play(const MoveData& move);

  // The computer's move for a seat that has cards; `below` is as for rules::BestOrRandomMove.
  template <class RandomBelow>
  MoveData GreedyMove(int seat, RandomBelow&& below) const {
    return MoveOf(seat, rules::BestOrRandomMove(board, HandCards(seat), below).value());
  }

 private:
  int Seats() const { return static_cast<int>(scores.size()); }
  int SliceSize() const;
  rules::Card CardOf(int seat, int cardIndex) const;
  rules::FixedList<rules::Card, rules::kHandSize> HandCards(int seat) const;
  MoveData MoveOf(int seat, const rules::Move& choice) const;
  void Draw(int seat);

  Pack pack;
  rules::Board board;
  std::vector<int> scores;
  // Positions in the seat's slice, the card held longest first.
  std::array<rules::FixedList<int, rules::kHandSize>, kMaxSeats> hands;
  std::array<int, kMaxSeats> drawn{};
};

}  // namespace kelvor::KelvorMatch3MP
