#include "link.h"

namespace kelvor::load {

namespace asio = boost::asio;
namespace beast = boost::beast;

asio::ip::tcp::endpoint ResolveLoopback(asio::io_context& loop, const rooms::Address& server) {
  const asio::ip::tcp::endpoint found =
      *asio::ip::tcp::resolver(loop).resolve(server.host, std::to_string(server.port)).begin();
  if (!found.address().is_loopback()) throw std::runtime_error("the server must be on loopback");
  return found;
}

asio::ip::address LoopbackSource(int n) {
  constexpr int kHosts = 250;
  return asio::ip::address_v4(asio::ip::address_v4::uint_type{127} << 24 | 1 << 16 | (n / kHosts) << 8 |
                              (n % kHosts + 1));
}

bool Link::Check(const beast::error_code& error) {
  if (!error) return true;
  isOpen = false;
  if (!onEnd) throw std::runtime_error("a connection failed: " + error.message());
  if (!std::exchange(ended, true)) onEnd(error);
  return false;
}

void Link::Open(const asio::ip::tcp::endpoint& server, OnReply replies, OnEnd end) {
  onReply = std::move(replies);
  onEnd = std::move(end);
  auto& socket = stream.next_layer();
  if (!source.is_unspecified()) {
    socket.open(server.protocol());
    socket.bind({source, 0});
  }
  socket.async_connect(server, [this](beast::error_code error) {
    if (!Check(error)) return;
    stream.next_layer().set_option(asio::ip::tcp::no_delay(true));
    stream.async_handshake("localhost", "/rooms", [this](beast::error_code error) {
      if (!Check(error)) return;
      isOpen = wasOpened = true;
      if (!outbox.empty()) Write();
      Read();
    });
  });
}

void Link::Send(const rooms::wire::Request& request) { SendText(rooms::wire::Encode(request)); }

void Link::SendText(std::string text) {
  outbox.push_back(std::move(text));
  if (isOpen && outbox.size() == 1) Write();
}

void Link::Write() {
  stream.async_write(asio::buffer(outbox.front()), [this](beast::error_code error, std::size_t) {
    if (!Check(error)) return;
    outbox.pop_front();
    if (!outbox.empty()) Write();
  });
}

void Link::Read() {
  stream.async_read(buffer, [this](beast::error_code error, std::size_t size) {
    if (!Check(error)) return;
    const auto reply = rooms::wire::DecodeReply({static_cast<const char*>(buffer.data().data()), size});
    if (!reply) throw std::runtime_error("the server sent a frame that is no reply");
    buffer.clear();
    onReply(*reply);
    Read();
  });
}

}  // namespace kelvor::load
