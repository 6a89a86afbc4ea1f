// M3Player: a seat of the classic game. It runs one turn at a time: the ring, the move, and the count of its
// lines.
#pragma once

#include "classic/types.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvor::Match3 {

class M3PlayerPool;

class M3Player : public Component {
 public:
  // Dims the seat while it is out of play.
  Ref<Node> overlay;
  Ref<Image> playerAvater;
  // The turn ring.
  Ref<Image> playerLoader;
  Ref<Text> nameText;
  Ref<Text> scoreText;
  // The parent of the hand and its cards.
  Ref<Node> playerPoolLoc;

  // Runs a turn. `_finishCallback` runs exactly once, when it is over.
  void DoLoading(Action _finishCallback);
  // After a placement. A ring that still runs is stopped, and with `_check_dir` the cell is counted and the
  // turn ends. Once the ring has stopped, `_forceCheckDir` counts the cell and then runs `_foeceCallback`;
  // failing that, `_only_reset_callback` ends the turn.
  void StopLoading(M3_CELLS _dropCell, bool _check_dir, bool _only_reset_callback, bool _forceCheckDir,
                   Action _foeceCallback);
  // Pays the bonus if the last count found several lines.
  void UpdateCombo(Action _finishCallback);

  void GrantPlayable();
  void ProhibitPlayable();
  bool IsPlayable() const { return isPlayable; }
  void Activate();
  void InActivate();

  void UpdateScore();
  void UpdateName() { nameText->SetText(playerName); }

  const std::string& GetName() const { return playerName; }
  void SetName(std::string name) { playerName = std::move(name); }
  int GetScore() const { return playerScore; }
  void SetScore(int score) { playerScore = score; }
  PLAYER_TYPE GetPlayerType() const { return playerType; }
  void SetPlayerType(PLAYER_TYPE type) { playerType = type; }
  const Sprite& GetAvaterSprite() const { return playerAvater->sprite; }
  void SetAvaterSprite(Sprite sprite) { playerAvater->sprite = std::move(sprite); }
  Ref<M3PlayerPool> GetPlayerPool() const { return playerPool; }
  void SetPlayerPool(Ref<M3PlayerPool> pool) { playerPool = std::move(pool); }
  PLAYER_POOL_ALIGNMENT GetPlayerPoolAlignment() const { return playerPoolAlignment; }
  // Places the hand. The person's seat, whose type must be set by now, also gets its name here.
  void SetPlayerPoolAlignment(PLAYER_POOL_ALIGNMENT _playerPoolAlignment);

 private:
  void OnStart() override;
  bool IsPerson() const { return playerType == PLAYER_TYPE::MAIN; }
  void EndTurnOnce() { CallIfSet(std::exchange(loadFinishCallback, nullptr)); }
  void AddPoints(int points);

  void UpdateAI(Action _finishCallback);
  Routine PlayCard(Ref<Node> card, M3_CELLS cell, Action finishCallback);

  void CheckDirections(M3_CELLS _interestCell, Action _finishCallback);
  Routine Scan(M3_CELLS cell, Action finishCallback);
  Routine IntirateDirection(M3_CELLS _interestCell);
  void PayCombo(int bonus, Action finishCallback);

  std::string playerName = "Player";
  int playerScore = 0;
  PLAYER_TYPE playerType = PLAYER_TYPE::NONEXISTEDSOMEBODY;
  Ref<M3PlayerPool> playerPool;
  PLAYER_POOL_ALIGNMENT playerPoolAlignment = PLAYER_POOL_ALIGNMENT::BOTTOM;
  bool isPlayable = false;
  Tween loadingTween;
  // The end of the running turn; empty once it has run.
  Action loadFinishCallback;
  DIRECTION currentDirection = DIRECTION::CENTER_OBTUSE;
  int comboCounter = 0;
  int comboTempScore = 0;
};

}  // namespace kelvor::Match3
