#include "server/web/room_connection.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <list>

namespace kelvor::server {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

constexpr auto kQuietBeforePing = std::chrono::seconds(10);
constexpr auto kPingTimeout = std::chrono::seconds(20);
constexpr auto kCloseTimeout = std::chrono::seconds(1);
// Left alone, the kernel would hold megabytes for a reader that never reads.
constexpr int kKernelSendBytes = 32 * 1024;
constexpr std::size_t kKeptBufferBytes = 2048;

// After a broken frame the stream tears the socket down by waiting for the peer to hang up, which a hostile
// one never does. This socket says when that wait begins.
struct WatchedSocket : Socket {
  explicit WatchedSocket(Socket socket) : Socket(std::move(socket)) {}
  std::function<void()> onTeardown;
};

template <class Handler>
void async_teardown(beast::role_type role, WatchedSocket& socket, Handler&& handler) {
  socket.onTeardown();
  websocket::async_teardown(role, static_cast<Socket&>(socket), std::forward<Handler>(handler));
}

// The read that is always under way keeps the connection alive, and its failure is the one way out.
class RoomConnection final : public Peer, public std::enable_shared_from_this<RoomConnection> {
 public:
  RoomConnection(Hub& hub, Socket socket) : hub(hub), stream(std::move(socket)) {}
  // Only an exception, or the end of the server, brings a connection here that the rooms still know.
  ~RoomConnection() { hub.rooms.Closed(*this); }

  void Accept(const HttpRequest& upgrade) {
    Error ignored;
    stream.next_layer().set_option(Socket::send_buffer_size(kKernelSendBytes), ignored);
    stream.next_layer().onTeardown = [this] { OnTeardown(); };
    stream.read_message_max(rooms::kMaxRequestBytes);
    stream.auto_fragment(false);
    stream.control_callback([this](websocket::frame_type type, beast::string_view) { OnControlFrame(type); });
    stream.set_option(websocket::stream_base::decorator(
        [](websocket::response_type& response) { response.set(beast::http::field::server, "kelvor"); }));
    After(kHelloTimeout, &RoomConnection::Drop);
    stream.async_accept(upgrade, [self = shared_from_this()](Error error) {
      if (!error) self->Open();
    });
  }

  void Send(const std::string& frame) override {
    if (ending || hub.loop.stopped()) return;
    unreadBytes += frame.size();
    if (unreadBytes > kMaxUnreadBytes) return Drop();
    outbox.push_back(frame);
    if (outbox.size() == 1) Write();
  }

  void Close(std::string_view reason) override {
    if (std::exchange(ending, true)) return;
    After(kCloseTimeout, &RoomConnection::Drop);
    // Not from here: this may be inside the stream's own control callback.
    asio::post(hub.loop, [self = shared_from_this(), text = std::string(reason)] {
      self->stream.async_close({websocket::close_code::policy_error, text}, [self](Error) { self->Drop(); });
    });
  }

 private:
  void Open() {
    heardAt = Clock::now();
    Watch();
    hub.rooms.Open(*this, hub.Now());
    hub.Reschedule();
    Read();
  }

  void Read() {
    stream.async_read(buffer, [self = shared_from_this()](Error error, std::size_t) { self->OnRead(error); });
  }

  void OnRead(Error error) {
    if (error) {
      hub.rooms.Closed(*this);
      if (!ending) Drop();
      return;
    }
    heardAt = Clock::now();
    // A binary frame is no message, whatever it holds.
    const std::string_view frame(static_cast<const char*>(buffer.data().data()),
                                 stream.got_text() ? buffer.size() : 0);
    hub.rooms.Receive(*this, frame, hub.Now());
    hub.Reschedule();
    buffer.clear();
    if (buffer.capacity() > kKeptBufferBytes) buffer.shrink_to_fit();
    Read();
  }

  void OnControlFrame(websocket::frame_type type) {
    if (type == websocket::frame_type::close) return;
    heardAt = Clock::now();
    hub.rooms.CountFrame(*this, hub.Now());
  }

  void OnTeardown() {
    ending = true;
    After(kCloseTimeout, &RoomConnection::Drop);
    asio::post(hub.loop, [self = shared_from_this()] { self->hub.rooms.Closed(*self); });
  }

  void Write() {
    stream.async_write(asio::buffer(outbox.front()), [self = shared_from_this()](Error error, std::size_t) {
      if (error) return;
      self->unreadBytes -= self->outbox.front().size();
      self->outbox.pop_front();
      if (!self->outbox.empty() && !self->ending) self->Write();
    });
  }

  // Pings a connection that has gone quiet, and drops it when nothing comes back.
  void Watch() {
    const Clock::time_point now = Clock::now();
    if (now - heardAt < kQuietBeforePing)
      return After(heardAt + kQuietBeforePing - now, &RoomConnection::Watch);
    if (heardAt < pingedAt) {
      if (now - pingedAt >= kPingTimeout) return Drop();
    } else if (!pinging) {
      pingedAt = now;
      pinging = true;
      stream.async_ping({}, [self = shared_from_this()](Error) { self->pinging = false; });
    }
    After(kQuietBeforePing, &RoomConnection::Watch);
  }

  void After(Clock::duration wait, void (RoomConnection::*step)()) {
    timer.expires_after(wait);
    timer.async_wait([weak = weak_from_this(), step](Error error) {
      const auto self = weak.lock();
      // A wait that had already ended when the timer was set anew is not told so.
      if (self && !error && self->timer.expiry() <= Clock::now()) (*self.*step)();
    });
  }

  void Drop() {
    ending = true;
    Error ignored;
    stream.next_layer().close(ignored);
  }

  Hub& hub;
  websocket::stream<WatchedSocket, /*deflateSupported=*/false> stream;
  Timer timer{stream.get_executor()};
  beast::flat_buffer buffer;
  std::list<std::string> outbox;  // Its first is being written. Unlike a deque, it costs nothing while empty.
  std::size_t unreadBytes = 0;
  Clock::time_point heardAt;
  Clock::time_point pingedAt;
  bool pinging = false;
  bool ending = false;
};

}  // namespace

void ServeRooms(Hub& hub, Socket socket, const HttpRequest& upgrade) {
  std::make_shared<RoomConnection>(hub, std::move(socket))->Accept(upgrade);
}

}  // namespace kelvor::server
