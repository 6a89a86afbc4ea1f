#include "link.h"

namespace kelvor::load {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;

void Check(beast::error_code error) {
  if (error) throw std::runtime_error("a connection failed: " + error.message());
}

}  // namespace

asio::ip::tcp::endpoint ResolveLoopback(asio::io_context& loop, const rooms::Address& server) {
  const asio::ip::tcp::endpoint found =
      *asio::ip::tcp::resolver(loop).resolve(server.host, std::to_string(server.port)).begin();
  if (!found.address().is_loopback()) throw std::runtime_error("the server must be on loopback");
  return found;
}

void Link::Open(const asio::ip::tcp::endpoint& server, OnReply handler) {
  onReply = std::move(handler);
  stream.next_layer().async_connect(server, [this](beast::error_code error) {
    Check(error);
    stream.next_layer().set_option(asio::ip::tcp::no_delay(true));
    stream.async_handshake("localhost", "/rooms", [this](beast::error_code error) {
      Check(error);
      isOpen = true;
      if (!outbox.empty()) Write();
      Read();
    });
  });
}

void Link::Send(const rooms::wire::Request& request) {
  outbox.push_back(rooms::wire::Encode(request));
  if (isOpen && outbox.size() == 1) Write();
}

void Link::Write() {
  stream.async_write(asio::buffer(outbox.front()), [this](beast::error_code error, std::size_t) {
    Check(error);
    outbox.pop_front();
    if (!outbox.empty()) Write();
  });
}

void Link::Read() {
  stream.async_read(buffer, [this](beast::error_code error, std::size_t size) {
    Check(error);
    const auto reply = rooms::wire::DecodeReply({static_cast<const char*>(buffer.data().data()), size});
    if (!reply) throw std::runtime_error("the server sent a frame that is no reply");
    buffer.clear();
    onReply(*reply);
    Read();
  });
}

}  // namespace kelvor::load
