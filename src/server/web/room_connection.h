// The hand-over of an HTTP connection that asked for the rooms' WebSocket.
#pragma once

#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>

#include "server/web/hub.h"

namespace kelvor::server {

using HttpRequest = boost::beast::http::request<boost::beast::http::empty_body>;

// Answers the upgrade, then carries frames between the socket and the rooms until either ends the connection.
void ServeRooms(Hub& hub, Socket socket, const HttpRequest& upgrade, Admission::Pass pass);

}  // namespace kelvor::server
