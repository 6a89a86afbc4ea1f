/*
 * Enrols each listener with the room client on construction, and looks up the object's network
 * view at each call.
 */
#include "platform/rooms/room_listener.h"

#include "platform/engine/scene/node.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/room_client.h"

namespace kelvor::rooms {

RoomListener::RoomListener() { Use<RoomClient>().AddListener(*this); }

NetworkView& RoomListener::View() const { return node().Require<NetworkView>(); }

}  // namespace kelvor::rooms
