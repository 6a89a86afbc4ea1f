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

void Link::Open(const asio::ip::tcp::endpoint& server, OnReply onReply, OnEnd end) {
  OpenFrames(
      server,
      [onReply = std::move(onReply)](std::string_view frame) {
        const auto reply = rooms::wire::DecodeReply(frame);
        if (!reply) throw std::runtime_error("the server sent a frame that is no reply");
        onReply(*reply);
      },
      {}, std::move(end));
}

void Link::OpenFrames(const asio::ip::tcp::endpoint& server, OnFrame frames, std::function<void()> onOpen,
                      OnEnd end) {
  onFrame = std::move(frames);
  onEnd = std::move(end);
  auto& socket = stream.next_layer();
  if (!source.is_unspecified() || !reads) {
    socket.open(server.protocol());
    if (!source.is_unspecified()) socket.bind({source, 0});
  }
  // One that never reads holds as little as it can, so that what it is sent stays with the server.
  if (!reads) socket.set_option(asio::socket_base::receive_buffer_size(4096));
  socket.async_connect(server, [this, onOpen = std::move(onOpen)](beast::error_code error) {
    if (!Check(error)) return;
    stream.next_layer().set_option(asio::ip::tcp::no_delay(true));
    // A message goes in one frame, however long.
    stream.auto_fragment(false);
    stream.async_handshake("localhost", "/rooms", [this, onOpen](beast::error_code error) {
      if (!Check(error)) return;
      isOpen = wasOpened = true;
      if (!outbox.empty()) Write();
      if (reads) Read();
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
    if (!Check(error)) return;
    outbox.pop_front();
    if (!outbox.empty()) Write();
  });
}

void Link::Ping() {
  if (!isOpen || std::exchange(pinging, true)) return;
  stream.async_ping({}, [this](beast::error_code error) {
    pinging = false;
    Check(error);
  });
}

void Link::Read() {
  stream.async_read(buffer, [this](beast::error_code error, std::size_t size) {
    if (!Check(error)) return;
    // Handed on before the next read, which may reuse the buffer.
    onFrame({static_cast<const char*>(buffer.data().data()), size});
    buffer.clear();
    Read();
  });
}

}  // namespace kelvor::load
