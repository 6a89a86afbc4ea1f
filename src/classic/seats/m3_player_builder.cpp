/*
 * Builds a seat from its template, then its hand from another, and joins the two. The hand is
 * dealt while it is being built, so the seat's type is passed along to it.
 */
#include "classic/seats/m3_player_builder.h"

#include "classic/seats/m3_player.h"
#include "classic/seats/m3_player_pool.h"

namespace kelvor::Match3 {

Node& M3PlayerBuilder::BuildPlayer(Node& _parent, Vec2 _localPos, std::string _playerName,
                                   const Sprite& _avaterSprite, PLAYER_TYPE _playerType,
                                   PLAYER_POOL_ALIGNMENT _playerPoolAlignment) const {
  Node& object = _parent.Instantiate(PlayerFab).SetScale(1).SetLocalPosition(_localPos);
  M3Player& seat = object.Require<M3Player>();
  seat.SetName(std::move(_playerName));
  seat.UpdateName();
  if (_avaterSprite) seat.SetAvaterSprite(_avaterSprite);
  seat.SetPlayerType(_playerType);
  // Needs the type set above. For the person's seat it also replaces the name given here.
  seat.SetPlayerPoolAlignment(_playerPoolAlignment);
  seat.SetPlayerPool(M3PlayerPoolBuilder::instance()->BuildPlayerPool(_playerType, *seat.playerPoolLoc,
                                                                      object, _playerPoolAlignment));
  return object;
}

M3PlayerPool& M3PlayerPoolBuilder::BuildPlayerPool(PLAYER_TYPE _playerType, Node& _parent, Node& _player,
                                                   PLAYER_POOL_ALIGNMENT _playerPoolAlignment) const {
  auto& hand = _parent.Instantiate(PlayerPoolFab).SetScale(1).SetLocalPosition({}).Require<M3PlayerPool>();
  // The hand must already hang under its parent, because Deal puts the cards there.
  hand.Init(_playerType, _player);
  hand.SetPlayerPoolAlignment(_playerPoolAlignment);
  return hand;
}

}  // namespace kelvor::Match3
