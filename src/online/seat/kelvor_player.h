// KelvorPlayer: a seat of the online match, the same on every member, and who sits at it. KelvorPlayerVisual
// is a place on the screen; the room connection decides which seat shows where.
#pragma once

#include <optional>

#include "online/seat/server_driven_seat.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/room_listener.h"

namespace kelvor::KelvorMatch3MP {

class KelvorPlayerVisual : public table::Seat {
 public:
  Ref<table::TableUI> uIManager;
  // Leaves other seats' cards face up, and keeps the local seat's moves from the server.
  bool playerCardVisualDebugging = false;

  bool IsLocked() const { return m_IsLocked; }
  void SetIsLocked(bool locked) { m_IsLocked = locked; }

 private:
  friend class KelvorPlayer;
  bool m_IsLocked = true;
};

// Its object carries a network view of its own.
class KelvorPlayer : public rooms::RoomListener, public ServerDrivenSeat {
 public:
  Ref<KelvorPlayerVisual> playerVisual;
  int globalIndexInPlayerPool = -1;
  // None for a bot's seat.
  std::optional<rooms::Member> globalPlayerRef;
  // With the seat's index, whenever a move of this seat has been shown to its end.
  Event<int> OnPlayerMoveDoneObservers;

  const std::string& Name() const { return m_Name; }
  // An empty name is ignored.
  void SetName(const std::string& name);
  int Score() const { return playerVisual->Score(); }
  void SetScore(int score) { playerVisual->SetScore(score); }
  const Sprite& ProfileSprite() const { return playerVisual->ProfileSprite(); }
  void SetProfileSprite(Sprite sprite) { playerVisual->SetProfileSprite(std::move(sprite)); }

  // Whether its member is the one at this device.
  bool IsBoundToLocalMember() const { return isLocalMember_; }

  // Names the seat and finds its picture, once it has its view, index and member. Needs the room.
  void Init();
  void InitializePlayerStock(KelvorCards stockCards) { AddStockCardsMP(std::move(stockCards)); }
  void ToggleOverlay(bool enable) { playerVisual->ToggleOverlay(enable); }
  // A seat plays when the server opens its turn, not when asked.
  void PlayCard(KM3MPBoard&, Action) {}

  // Names a bot that may, for a while, own up to being one. The picture address is not used.
  void BotProfileSync(const std::string& botName, const std::string& profilePicUrl);

 private:
  void OnWake() override;
  SeatParts Parts() override;
  void InitLocal();
  void InitRemote();
  void InitBot();
  void PlayerProfileSync(const std::string& playerName, const std::string& profilePicUrl);
  void GetSpriteFromUrl(const std::string& url);
  Routine Download(std::string url);
  Routine AddBotString(std::string botName);

  std::string m_Name = "Player";
  bool isLocalMember_ = false;
  int profilesReceived_ = 0;
  RoutineHandle download_;
};

using KelvorPlayers = std::vector<Ref<KelvorPlayer>>;

}  // namespace kelvor::KelvorMatch3MP
