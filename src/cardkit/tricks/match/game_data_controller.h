// GameDataController: knows a game's own record and card classes, and supplies the record of a fresh match.
#pragma once

#include "cardkit/tricks/match/saved_match.h"

namespace kelvor::MORLAK_KIT {

class GameDataController : public Component {
 public:
  void Init() { gameData = PrepareData(); }
  // The record prepared last.
  const std::shared_ptr<IGameData>& mGameData() const { return gameData; }

  virtual std::shared_ptr<IGameData> PrepareData() = 0;
  // The classes behind IGameData and ICard. A saved match can build no others.
  virtual nrbf::Subtypes SavedClasses() const = 0;

 private:
  std::shared_ptr<IGameData> gameData;
};

}  // namespace kelvor::MORLAK_KIT
