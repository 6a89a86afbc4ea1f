// Base of a component that hears from the room client. It is told while it is running, between frames, and in
// the order in which things happened.
#pragma once

#include "platform/engine/scene/component.h"
#include "platform/rooms/wire/messages.h"

namespace kelvor::rooms {

class NetworkView;

enum class DisconnectCause {
  ByClient,       // Disconnect was called.
  CannotConnect,  // The server was not reached, or did not answer in time.
  ConnectionLost,
  BadMessage,  // The server said something that is no message, or that cannot be.
};

struct RoomEvent {
  std::uint8_t code = 0;
  // Every value in its text form. The plugin's payload is under kPluginTextKey; what a member raised is under
  // kContentKey, with its actor number under kSenderKey.
  std::map<int, std::string> params;
};

class RoomListener : public Component {
 public:
  // Listens to the app's client.
  RoomListener();

  // The network view on the same object. Throws where there is none.
  NetworkView& View() const;

  virtual void OnConnected() {}
  virtual void OnDisconnected(DisconnectCause) {}
  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  virtual void OnJoinRandomFailed(const std::string& /*reason*/) {}
  virtual void OnCreateRoomFailed(const std::string& /*reason*/) {}
  // OnJoinedRoom follows.
  virtual void OnCreatedRoom() {}
  virtual void OnJoinedRoom() {}
  virtual void OnLeftRoom() {}
  virtual void OnMemberEntered(const Member&) {}
  virtual void OnMemberLeft(const Member&) {}
  virtual void OnMasterChanged(const Member&) {}
  virtual void OnRoomChanged() {}
  virtual void OnEvent(const RoomEvent&) {}
};

}  // namespace kelvor::rooms
