// KM3MPCommunicator: the skeleton of a connection of its own to the room service, beside the app's. It can
// make requests; what to do with the answers was never written, and each of them throws.
#pragma once

#include <optional>

#include "platform/rooms/room_client.h"
#include "platform/rooms/room_listener.h"

namespace kelvor::KelvorMatch3MP {

class KM3MPCommunicator : public rooms::RoomListener {
 public:
  KM3MPCommunicator() { Use<rooms::RoomClient>().RemoveListener(*this); }

  std::string appId = "<no-app-id>";

  // These need the component to have started.
  void Connect();
  void JoinRandomRoomByMap(std::uint8_t maxPlayers, int mapIndex);
  void SendEvent();
  void CreateRoom(const std::string& /*roomName*/, std::uint8_t /*maxPlayer*/) {}
  void ReJoinExistingRoom() {}

  void OnConnected() override { NotImplemented(); }
  void OnDisconnected(rooms::DisconnectCause) override { NotImplemented(); }
  void OnCreatedRoom() override { NotImplemented(); }
  void OnCreateRoomFailed(const std::string&) override { NotImplemented(); }
  void OnJoinedRoom() override { NotImplemented(); }
  void OnJoinRandomFailed(const std::string&) override { NotImplemented(); }
  void OnLeftRoom() override { NotImplemented(); }
  // Answers that kelvor-server never gives.
  void OnConnectedToMaster() { NotImplemented(); }
  void OnCustomAuthenticationFailed(const std::string&) { NotImplemented(); }
  void OnCustomAuthenticationResponse(const rooms::Properties&) { NotImplemented(); }
  void OnRegionListReceived(const std::vector<std::string>&) { NotImplemented(); }
  void OnFriendListUpdate(const std::vector<std::string>&) { NotImplemented(); }
  void OnJoinRoomFailed(const std::string&) { NotImplemented(); }

 private:
  void OnStart() override { client_.emplace().AddListener(*this); }
  void OnUpdate() override { client_->Pump(); }
  void OnDestroy() override;
  [[noreturn]] static void NotImplemented();

  std::optional<rooms::RoomClient> client_;
};

}  // namespace kelvor::KelvorMatch3MP
