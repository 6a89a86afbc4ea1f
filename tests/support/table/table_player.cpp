#include "support/table/table_player.h"

#include <fmt/core.h>

#include <algorithm>

#include <cstdio>
#include <optional>
#include <stdexcept>

#include "platform/ui/image.h"

namespace kelvor::test {
namespace {

constexpr double kGlanceSeconds = 0.25;
constexpr float kOnThePlace = 8;
constexpr int kHandPlaces = 4;

std::string CardAt(const std::map<std::string, Vec2>& cards, Vec2 point) {
  for (const auto& [card, centre] : cards) {
    if (Distance(centre, point) < kOnThePlace) return card;
  }
  return {};
}

}  // namespace

std::map<std::string, Vec2> TablePlayer::Centres(std::string_view prefix) {
  std::map<std::string, Vec2> centres;
  for (const Ref<Node>& object : app_.ShownObjects()) {
    if (object->Name().starts_with(prefix)) {
      centres[object->Name().substr(prefix.size())] = object->CanvasBounds().Centre();
    }
  }
  return centres;
}

std::map<Place, Vec2> TablePlayer::Cells() {
  std::map<Place, Vec2> cells;
  for (const auto& [name, centre] : Centres("cell ")) {
    Place place;
    if (std::sscanf(name.c_str(), "%d,%d", &place.first, &place.second) == 2) cells[place] = centre;
  }
  return cells;
}

SeenBoard TablePlayer::Board() {
  const auto cards = Centres("card ");
  SeenBoard board;
  for (const auto& [place, centre] : Cells()) {
    if (const std::string card = CardAt(cards, centre); !card.empty()) board[place] = card;
  }
  return board;
}

std::vector<std::string> TablePlayer::Hand() {
  const auto cards = Centres("card ");
  std::vector<std::string> hand;
  for (int i = 0; i < kHandPlaces; ++i)
    hand.push_back(CardAt(cards, app_.CentreOf(fmt::format("hand {}", i))));
  return hand;
}

int TablePlayer::ShownNumber(std::string_view target) {
  const std::string text = app_.TextOf(target);
  return std::stoi(text.substr(text.find_last_of(' ') + 1));
}

bool TablePlayer::HasAMove() {
  return Board().size() < Cells().size() && std::ranges::any_of(Hand(), std::not_fn(&std::string::empty));
}

bool TablePlayer::IsMyTurn() {
  const Ref<Node> ring = app_.Find("turn ring");
  return ring && ring->Require<Image>().fillAmount > 0;
}

bool TablePlayer::AwaitTurn(double seconds) {
  for (; seconds > 0; seconds -= kGlanceSeconds) {
    const bool mine = IsMyTurn();
    const bool over = !mine && app_.Shows("score card");
    app_.Wait(kGlanceSeconds);
    if (!mine && !over) continue;
    CountNewCards();
    return mine;
  }
  throw std::runtime_error("Neither the player's turn nor the end of the game came");
}

// Between two turns of the near seat the opponent adds at most one card.
void TablePlayer::CountNewCards() {
  const SeenBoard seen = Board();
  const bool firstLook = counted_.empty();
  std::vector<Place> added;
  for (const auto& [place, card] : seen) {
    if (!counted_.contains(place)) added.push_back(place);
  }
  counted_ = seen;
  if (!firstLook) {
    for (const Place& place : added) theirPoints += PointsAt(seen, place);
    return;
  }
  // The start cards are a block of two by two from 2,2; an opponent who began has played outside it.
  for (const auto& [row, column] : added) {
    if (row / 2 != 1 || column / 2 != 1) theirPoints += PointsAt(seen, {row, column});
  }
}

void TablePlayer::Play(int handIndex, Place place) {
  counted_[place] = Hand().at(handIndex);
  myPoints += PointsAt(counted_, place);
  app_.Drag(fmt::format("hand {}", handIndex), fmt::format("cell {},{}", place.first, place.second));
}

void TablePlayer::Flick(std::string_view from, std::string_view to) {
  const Vec2 end = app_.CentreOf(to);
  app_.PressAt(app_.CentreOf(from));
  app_.Send({InputEvent::Kind::PointerUp, end});
}

void TablePlayer::PlayBest(bool toLose) {
  struct Choice {
    int worth;
    int handIndex;
    Place place;
  };
  std::optional<Choice> best;
  const std::vector<std::string> hand = Hand();
  SeenBoard board = Board();
  for (const auto& [place, centre] : Cells()) {
    if (board.contains(place)) continue;
    for (int i = 0; i < kHandPlaces; ++i) {
      if (hand[i].empty()) continue;
      board[place] = hand[i];
      const int worth = PointsAt(board, place) * (toLose ? -1 : 1);
      if (!best || worth > best->worth) best = {worth, i, place};
    }
    board.erase(place);
  }
  Play(best.value().handIndex, best->place);
}

void TablePlayer::PlayToEnd(bool toLose) {
  while (AwaitTurn()) PlayBest(toLose);
  app_.Wait(1);
  if (app_.Shows("close ad")) app_.TapWhenReady("close ad");
}

}  // namespace kelvor::test
