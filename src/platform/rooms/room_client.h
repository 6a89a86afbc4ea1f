// The app's connection to the room service. Reached as Use<rooms::RoomClient>(); RoomListener components hear
// its answers, always in a later frame.
#pragma once

#include "platform/rooms/joined_room.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/room_link.h"
#include "platform/rooms/room_listener.h"
#include "platform/rooms/room_settings.h"

namespace kelvor::rooms {

using RoomOptions = wire::Create;

// A request that makes no sense in the present state sends nothing, gets no answer and returns false.
class RoomClient final : public Service, public AppState {
 public:
  RoomSettings settings;
  std::string nickname;

  // Ends in OnConnected or OnDisconnected. Lets the incoming queue run.
  bool Connect();
  // Drops what has not been delivered. OnDisconnected follows, even while the queue is paused, and the room
  // stays readable until then.
  void Disconnect();
  // From Connect until the connection ends or Disconnect is called.
  bool IsConnected() const { return link_ != nullptr; }
  // From OnConnected on.
  bool IsConnectedAndReady() const { return state_ == State::Ready; }

  bool JoinLobby();
  bool LeaveLobby();
  bool InLobby() const { return inLobby_; }

  // `maxPlayers` 0 takes a room of any size. A plugin's name takes only rooms made with that plugin, an empty
  // one only rooms without, and none any room.
  bool JoinRandomRoom(Properties expected, int maxPlayers, std::optional<std::string> plugin = std::nullopt);
  bool CreateRoom(RoomOptions options);
  // Out of the room at once; OnLeftRoom follows.
  bool LeaveRoom();
  bool InRoom() const { return room_.has_value(); }
  // Null outside a room.
  const JoinedRoom* CurrentRoom() const { return room_ ? &*room_ : nullptr; }
  bool IsMaster() const { return room_ && room_->IsMaster(room_->Local()); }

  // These show in CurrentRoom once the server has told every member.
  bool SetRoomProperties(Properties properties);
  bool SetRoomOpen(bool open);
  bool SetRoomVisible(bool visible);
  bool ClaimMaster();

  // To every member, this one included, if the room's plugin lets it pass.
  bool RaiseEvent(std::uint8_t code, std::string content);

  // While the queue is paused nothing from the server is delivered, and nothing is lost.
  bool IsQueueRunning() const { return queueRunning_; }
  void SetQueueRunning(bool running) { queueRunning_ = running; }

  // RoomListener and NetworkView do this themselves for the app's client.
  void AddListener(RoomListener& listener);
  void RemoveListener(RoomListener& listener);
  void AddView(NetworkView& view);
  bool Call(wire::Invocation call, CallTarget target);

  void Pump() override;

 private:
  enum class State { Disconnected, Connecting, Ready, Disconnecting };

  bool Send(const wire::Request& request);
  bool SendOutsideRoom(const wire::Request& request);
  bool SendInRoom(const wire::Request& request);
  void End(DisconnectCause cause);
  void RunCall(const wire::Invocation& call, const Member& sender);
  template <class... Params, class... Args>
  void Tell(void (RoomListener::*callback)(Params...), const Args&... args);

  // Each returns false for a message that cannot be true.
  bool Deliver(const std::string& frame);
  bool On(const wire::Welcome&);
  bool On(const wire::JoinedLobby&);
  bool On(const wire::LeftLobby&);
  bool On(const wire::Joined& joined);
  bool On(const wire::Left&);
  bool On(const wire::Refused& refused);
  // Any other is news of the room.
  template <class News>
  bool On(const News& news);
  bool OnNews(const wire::Entered& entered);
  bool OnNews(const wire::MemberLeft& left);
  bool OnNews(const wire::RoomChanged& change);
  bool OnNews(const wire::MasterChanged& change);
  bool OnNews(const wire::Called& call);
  bool OnNews(const wire::Event& event);

  State state_ = State::Disconnected;
  std::unique_ptr<RoomLink> link_;
  double connectDeadline_ = 0;
  bool queueRunning_ = true;
  bool inLobby_ = false;
  std::optional<JoinedRoom> room_;
  std::vector<Ref<RoomListener>> listeners_;
  std::vector<Ref<NetworkView>> views_;
};

}  // namespace kelvor::rooms
