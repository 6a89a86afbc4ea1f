// One WebSocket connection to the server on the load tool's loop: requests go out in order, once it is open,
// and every reply is handed on as it comes.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <functional>
#include <list>
#include <string>

#include "platform/rooms/wire/address.h"
#include "platform/rooms/wire/messages.h"

namespace kelvor::load {

// Every connection of the load tool says this version, so they all meet.
inline constexpr std::string_view kVersion = "load";

// Throws std::runtime_error unless `server` is on this machine.
boost::asio::ip::tcp::endpoint ResolveLoopback(boost::asio::io_context& loop, const rooms::Address& server);

class Link {
 public:
  using OnReply = std::function<void(const rooms::wire::Reply&)>;
  using OnFrame = std::function<void(std::string_view)>;

  explicit Link(boost::asio::io_context& loop) : stream(loop) {}

  // Throws std::runtime_error, from the loop, when the connection fails or a frame is no reply.
  void Open(const boost::asio::ip::tcp::endpoint& server, OnReply onReply);
  // Hands on every frame as it is, and calls `onOpen` once the connection is open.
  void Open(const boost::asio::ip::tcp::endpoint& server, OnFrame onFrame, std::function<void()> onOpen);
  // Either may come before the connection is open.
  void Send(const rooms::wire::Request& request);
  void Send(std::string frame);

 private:
  void Write();
  void Read();

  boost::beast::websocket::stream<boost::asio::ip::tcp::socket, false> stream;
  boost::beast::flat_buffer buffer;
  std::list<std::string> outbox;
  OnFrame onFrame;
  bool isOpen = false;
};

}  // namespace kelvor::load
