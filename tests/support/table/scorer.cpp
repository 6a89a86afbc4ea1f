#include "support/table/scorer.h"

#include <set>
#include <vector>

namespace kelvor::test {
namespace {

int Rank(const std::string& card) {
  const std::map<char, int> pictures{{'A', 1}, {'J', 11}, {'Q', 12}, {'K', 13}};
  return pictures.contains(card[0]) ? pictures.at(card[0]) : std::stoi(card);
}

int LinePoints(const std::vector<std::string>& cards) {
  std::set<int> ranks;
  std::set<char> suits;
  for (const std::string& card : cards) {
    ranks.insert(Rank(card));
    suits.insert(card.back());
  }
  const bool run =
      ranks.size() == 3 && (*ranks.rbegin() - *ranks.begin() == 2 || ranks == std::set{1, 12, 13});
  if (ranks.size() == 1) return 100;
  if (run) return suits.size() == 1 ? 60 : 40;
  if (suits.size() == 1) return 20;
  return ranks.size() == 2 ? 10 : 0;
}

}  // namespace

int PointsAt(const SeenBoard& board, Place place) {
  int sum = 0;
  int lines = 0;
  for (const auto& [up, right] : {Place{0, 1}, {1, 0}, {1, 1}, {1, -1}}) {
    for (int first = -2; first <= 0; ++first) {
      std::vector<std::string> cards;
      for (int i = first; i < first + 3; ++i) {
        const auto found = board.find({place.first + i * up, place.second + i * right});
        if (found != board.end()) cards.push_back(found->second);
      }
      const int points = cards.size() == 3 ? LinePoints(cards) : 0;
      sum += points;
      lines += points > 0;
    }
  }
  return lines >= 2 ? sum + sum * lines : sum;
}

}  // namespace kelvor::test
