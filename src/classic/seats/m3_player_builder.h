// The factories that make a seat and its hand from the scene's templates.
#pragma once

#include "classic/m3_globals.h"
#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/node.h"
#include "platform/graphics/picture.h"

namespace kelvor::Match3 {

class M3PlayerBuilder : public Component, public SingleInstance<M3PlayerBuilder> {
 public:
  // Carries an M3Player.
  Template PlayerFab;
  std::vector<Sprite> avaterSprites;
  std::vector<std::string> playerNames{"Ada", "Basil", "Cleo", "Dario", "Esme", "Felix", "Greta"};

  // The seat, with its hand dealt. Without a picture it keeps the template's.
  Node& BuildPlayer(Node& _parent, Vec2 _localPos, std::string _playerName, const Sprite& _avaterSprite,
                    PLAYER_TYPE _playerType, PLAYER_POOL_ALIGNMENT _playerPoolAlignment) const;

  std::string RandomName() const { return M3Globals::GetRandomFromArray(playerNames); }
  Sprite RandomAvater() const { return M3Globals::GetRandomFromArray(avaterSprites); }

 private:
  void OnWake() override { BecomeInstance(); }
};

class M3PlayerPoolBuilder : public Component, public SingleInstance<M3PlayerPoolBuilder> {
 public:
  // Carries an M3PlayerPool.
  Template PlayerPoolFab;

  M3PlayerPool& BuildPlayerPool(PLAYER_TYPE _playerType, Node& _parent, Node& _player,
                                PLAYER_POOL_ALIGNMENT _playerPoolAlignment) const;

 private:
  void OnWake() override { BecomeInstance(); }
};

}  // namespace kelvor::Match3
