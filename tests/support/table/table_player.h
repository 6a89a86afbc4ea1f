// TablePlayer: plays the near seat of any game by pointer, and keeps its own count of both scores from the
// cards that it sees. It goes by the objects' names: "cell R,C", "hand N", "card QH" and "turn ring".
#pragma once

#include "app/headless/driver/driver.h"
#include "support/table/scorer.h"

namespace kelvor::test {

class TablePlayer {
 public:
  explicit TablePlayer(Driver& app) : app_(app) {}

  // The cards that lie on cells, and those on the near seat's places ("" where there is none).
  SeenBoard Board();
  std::vector<std::string> Hand();
  // The number at the end of a text such as "Score: 60".
  int ShownNumber(std::string_view target);

  bool IsMyTurn();
  // Whether there is a card on the hand and a cell for it.
  bool HasAMove();
  // Waits for the near seat's turn and counts what the opponent played; false if the game ended instead.
  // Throws if neither comes.
  bool AwaitTurn(double seconds = 120);
  // Drags a hand card to a cell and counts it as played.
  void Play(int handIndex, Place place);
  // A drag so quick that its first movement is its last. It is not counted.
  void Flick(std::string_view from, std::string_view to);
  // The move that earns most, or else the first; with `toLose`, the one that earns least.
  void PlayBest(bool toLose = false);
  // Until the score card shows, with any advertisement over it closed.
  void PlayToEnd(bool toLose = false);

  int myPoints = 0;
  int theirPoints = 0;

 private:
  // The shown objects whose names begin with `prefix`, by the rest of their names.
  std::map<std::string, Vec2> Centres(std::string_view prefix);
  std::map<Place, Vec2> Cells();
  void CountNewCards();

  Driver& app_;
  SeenBoard counted_;
};

}  // namespace kelvor::test
