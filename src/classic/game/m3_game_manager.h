// M3gameManager: runs the classic scene, from the shuffle through the turns to the ranking.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"

namespace kelvor {
class ProfileLoader;
}

namespace kelvor::Match3 {

class M3Deck;
class M3Player;
class M3PlayerBuilder;
class M3Table;

class M3gameManager : public Component, public SingleInstance<M3gameManager> {
 public:
  // Where the person's seat and the computer's are built. The other two are not used.
  Ref<Node> player1Loc, player2Loc, player3Loc, player4Loc;

  // After a short wait, the rules or the game.
  void WormUp();
  // A scene holds one game: a second call does nothing.
  void StartGame();
  // Ends the game if the board is full, and otherwise runs `finishCallBack`.
  void UpdateGameTermination(const Action& finishCallBack);

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override { Init(); }
  void Init();
  void InitGame();
  void BeginTurns();
  void ContinueGame();
  void MoveToNextPlayer();
  std::vector<Ref<M3Player>> PrepareRanking() const;

  Ref<M3Table> table;
  Ref<M3Deck> deck;
  Ref<M3PlayerBuilder> pBuilder;
  Ref<ProfileLoader> pl;
  // The person, then the computer.
  std::vector<Ref<Node>> players;
  int currentPlayer = 0;
};

}  // namespace kelvor::Match3
