/*
 * Passes connection and room requests to a room client of the component's own, which exists only
 * once the component has started; before that, client_.value() throws std::bad_optional_access.
 */
#include "online/legacy/km3mp_communicator.h"

#include <stdexcept>

namespace kelvor::KelvorMatch3MP {

void KM3MPCommunicator::Connect() {
  rooms::RoomSettings& settings = client_.value().settings;
  settings.appIdRealtime = appId;
  settings.appVersion = "1.0";
  settings.fixedRegion = "asia";
  client_->Connect();
}

void KM3MPCommunicator::JoinRandomRoomByMap(std::uint8_t maxPlayers, int mapIndex) {
  client_.value().JoinRandomRoom({{"map", std::to_string(mapIndex)}}, maxPlayers);
}

void KM3MPCommunicator::SendEvent() { client_.value().RaiseEvent(1, "{}"); }

void KM3MPCommunicator::OnDestroy() {
  // A component destroyed before it started has no client to disconnect.
  if (!client_) return;
  client_->Disconnect();
  client_->RemoveListener(*this);
}

void KM3MPCommunicator::NotImplemented() {
  throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace kelvor::KelvorMatch3MP
