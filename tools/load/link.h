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

// The nth of the loopback addresses that the server tells apart, from 127.1.0.1 on: a crowd spread over them
// keeps within what the server lets one address have.
boost::asio::ip::address LoopbackSource(int n);

class Link {
 public:
  using OnReply = std::function<void(const rooms::wire::Reply&)>;
  using OnFrame = std::function<void(std::string_view)>;
  // Why the connection failed or ended.
  using OnEnd = std::function<void(const boost::system::error_code&)>;

  // From `source`, unless it is left unspecified.
  explicit Link(boost::asio::io_context& loop, boost::asio::ip::address source = {})
      : stream(loop), source(source) {}

  // Throws std::runtime_error, from the loop, when the connection fails or a frame is no reply, unless
  // `onEnd` is given: then that is told, and nothing is done after.
  void Open(const boost::asio::ip::tcp::endpoint& server, OnReply onReply, OnEnd onEnd = {});
  // Hands on every frame as it is, and calls `onOpen` once the connection is open.
  void OpenFrames(const boost::asio::ip::tcp::endpoint& server, OnFrame onFrame, std::function<void()> onOpen,
                  OnEnd onEnd = {});
  // Either may come before the connection is open.
  void Send(const rooms::wire::Request& request);
  // A frame of any text, such as one that is no message.
  void Send(std::string frame);
  // Whether the server had welcomed the WebSocket, whatever came after.
  bool WasOpened() const { return wasOpened; }
  // Frames not yet written.
  std::size_t Waiting() const { return outbox.size(); }
  // Before the connection is opened: it reads nothing, and the server's output stays unread.
  void NeverRead() { reads = false; }
  // A ping, which the server hears as a sign of life, whether or not this end ever reads.
  void Ping();

 private:
  void Write();
  void Read();
  // False when the connection has ended.
  bool Check(const boost::system::error_code& error);

  boost::beast::websocket::stream<boost::asio::ip::tcp::socket, false> stream;
  boost::asio::ip::address source;
  OnEnd onEnd;
  bool ended = false;
  bool wasOpened = false;
  boost::beast::flat_buffer buffer;
  std::list<std::string> outbox;
  OnFrame onFrame;
  bool isOpen = false;
  bool reads = true;
  bool pinging = false;
};

}  // namespace kelvor::load
