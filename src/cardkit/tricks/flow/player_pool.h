// PlayerPool: makes a table's seats, as its own child objects.
#pragma once

#include "cardkit/tricks/flow/player.h"
#include "platform/engine/scene/node.h"

namespace kelvor::MORLAK_KIT {

class PlayerPool : public Component {
 public:
  // Creates the seats, each through AddPlayer.
  virtual void InitAllPlayers() = 0;
  const Seats& GetPlayers() const { return players; }

 protected:
  template <std::derived_from<Player> Seat>
  Seat& AddPlayer(PlayerType _playerType, const Ref<CardPool>& _cardPool) {
    const int index = static_cast<int>(players.size());
    Node& object = node().Instantiate([&](Node& built) {
      Player& seat = built.SetName("Player " + std::to_string(index)).Add<Seat>();
      seat.indexInPlayerPool = index;
      seat.playerType = _playerType;
      seat.cardPool = _cardPool;
      players.emplace_back(seat);
    });
    return object.Require<Seat>();
  }

 private:
  Seats players;
};

}  // namespace kelvor::MORLAK_KIT
