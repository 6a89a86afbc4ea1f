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

void Link::Open(const asio::ip::tcp::endpoint& server, OnReply onReply) {
  Open(server,
       [onReply = std::move(onReply)](std::string_view frame) {
         const auto reply = rooms::wire::DecodeReply(frame);
         if (!reply) throw std::runtime_error("the server sent a frame that is no reply");
         onReply(*reply);
       },
       {});
}

void Link::Open(const asio::ip::tcp::endpoint& server, OnFrame handler, std::function<void()> onOpen) {
  onFrame = std::move(handler);
  stream.next_layer().async_connect(server, [this, onOpen = std::move(onOpen)](beast::error_code error) {
    Check(error);
    stream.next_layer().set_option(asio::ip::tcp::no_delay(true));
    stream.async_handshake("localhost", "/rooms", [this, onOpen](beast::error_code error) {
      Check(error);
      isOpen = true;
      if (!outbox.empty()) Write();
      Read();
      if (onOpen) onOpen();
    });
  });
}

void Link::Send(const rooms::wire::Request& request) { Send(rooms::wire::Encode(request)); }

void Link::Send(std::string frame) {
  outbox.push_back(std::move(frame));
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
    // Handed on before the next read, which may reuse the buffer.
    onFrame({static_cast<const char*>(buffer.data().data()), size});
    buffer.clear();
    Read();
  });
}

}  // namespace kelvor::load
