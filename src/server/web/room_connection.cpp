#include "server/web/room_connection.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <list>

namespace kelvor::server {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

constexpr auto kCloseTimeout = std::chrono::seconds(1);
// Left alone, the kernel would hold megabytes for a reader that never reads.
constexpr int kKernelSendBytes = 32 * 1024;
// And megabytes from a sender whose address has taken its share of the thread, whose every packet would then
// wake the server for nothing: a few of the longest messages are enough.
constexpr int kKernelReceiveBytes = 16 * 1024;
constexpr std::size_t kKeptBufferBytes = 2048;
// The usual event or call: one such frame is kept for the next.
constexpr std::size_t kKeptFrameBytes = 512;
// A client's frame has a header of 6 bytes, or 8 when it carries over 125 bytes: a message of ours is too
// short for the longest form.
constexpr std::uint64_t kMostHeaderBytes = 8;
// What the stream may still hold when it reads again: a part of a header, or a control frame and its header.
constexpr std::uint64_t kMostHeldBytes = kMostHeaderBytes + 6 + 125;
// While the stream waits for the answer to its close, it reads on; a peer that keeps sending instead is cut
// off.
constexpr std::uint64_t kMostBytesWhileClosing = rooms::kMaxRequestBytes;

// Bytes of unread output past which a connection is among those that may be closed first.
constexpr std::size_t kBackloggedBytes = 16 * 1024;

// After a broken frame the stream tears the socket down by waiting for the peer to hang up, which a hostile
// one never does. This socket says when that wait begins. It also counts the bytes the stream reads, says
// when the stream is about to read again, having used all it could of the bytes before, and how long the
// thread took over what it read.
struct WatchedSocket : Socket {
  explicit WatchedSocket(Socket socket) : Socket(std::move(socket)) {}

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    beforeRead();
    Socket::async_read_some(
        buffers, [this, handler = std::forward<Handler>(handler)](Error error, std::size_t bytes) mutable {
          bytesRead += bytes;
          // The handler may let go of the connection, and of this socket with it.
          const std::shared_ptr<void> keep = owner.lock();
          const Clock::time_point start = Clock::now();
          std::move(handler)(error, bytes);
          if (keep) onSpent(Clock::now() - start);
        });
  }

  std::function<void()> onTeardown;
  std::function<void()> beforeRead;
  std::function<void(Clock::duration)> onSpent;
  std::weak_ptr<void> owner;
  std::uint64_t bytesRead = 0;
};

template <class Handler>
void async_teardown(beast::role_type role, WatchedSocket& socket, Handler&& handler) {
  socket.onTeardown();
  websocket::async_teardown(role, static_cast<Socket&>(socket), std::forward<Handler>(handler));
}

// The read that is always under way keeps the connection alive, and its failure is the one way out. While the
// connection waits its turn to handle what it read, the hub keeps it alive instead.
class RoomConnection final : public Peer,
                             public KeepAlive::Watched,
                             public ThreadShare::Waiter,
                             public Backlog,
                             public std::enable_shared_from_this<RoomConnection> {
 public:
  RoomConnection(Hub& hub, Socket socket, Admission::Pass pass)
      : hub(hub), stream(std::move(socket)), address(AddressOf(stream.next_layer())), pass(std::move(pass)) {}
  // Only an exception, or the end of the server, brings a connection here that the rooms still know.
  ~RoomConnection() {
    Group().thread.Forget(*this);
    MoveUnread(-static_cast<std::ptrdiff_t>(unreadBytes));
    hub.rooms.Closed(*this);
  }

  void Accept(const HttpRequest& upgrade) {
    Error ignored;
    stream.next_layer().set_option(Socket::send_buffer_size(kKernelSendBytes), ignored);
    stream.next_layer().set_option(Socket::receive_buffer_size(kKernelReceiveBytes), ignored);
    stream.next_layer().onTeardown = [this] { OnTeardown(); };
    stream.next_layer().beforeRead = [this] { CountHiddenFrames(); };
    stream.next_layer().onSpent = [this](Clock::duration spent) { Spend(spent); };
    stream.next_layer().owner = weak_from_this();
    stream.read_message_max(rooms::kMaxRequestBytes);
    stream.auto_fragment(false);
    stream.control_callback([this](websocket::frame_type type, beast::string_view payload) {
      OnControlFrame(type, payload.size());
    });
    stream.set_option(websocket::stream_base::decorator(
        [](websocket::response_type& response) { response.set(beast::http::field::server, "kelvor"); }));
    After(kHelloTimeout, &RoomConnection::Drop);
    stream.async_accept(upgrade, [self = shared_from_this()](Error error) {
      if (!error) self->Open();
    });
  }

  void Send(const std::string& frame) override {
    if (ending || hub.loop.stopped()) return;
    MoveUnread(static_cast<std::ptrdiff_t>(frame.size()));
    if (unreadBytes > kMaxUnreadBytes) return Fail("too much unread output");
    if (spare.empty()) {
      outbox.push_back(frame);
    } else {
      spare.front().assign(frame);
      outbox.splice(outbox.end(), spare, spare.begin());
    }
    if (outbox.size() == 1) Write();
    // The slowest reader goes, which may be this one.
    if (Group().unreadBytes > kMaxGroupUnreadBytes) {
      hub.CutOffSlowest(&Group(), "too much unread output from its address");
    } else if (hub.unreadBytes > kMaxServerUnreadBytes) {
      hub.CutOffSlowest(nullptr, "too much unread output on the server");
    }
  }

  void CutOff(const char* reason) override { Fail(reason); }

  // Its turn has come again: the message it read is handled, and the next one read.
  void Resume() override {
    const std::shared_ptr<void> self = hub.Unpark(*this);
    const Clock::time_point start = Clock::now();
    Handle();
    Spend(Clock::now() - start);
  }

  void Close(std::string_view reason) override {
    if (End()) return;
    closingFrom = stream.next_layer().bytesRead;
    After(kCloseTimeout, &RoomConnection::Drop);
    // Not from here: this may be inside the stream's own control callback.
    asio::post(hub.loop, [self = shared_from_this(), text = std::string(reason)] {
      self->stream.async_close({websocket::close_code::policy_error, text}, [self](Error) { self->Drop(); });
    });
  }

 private:
  void Open() {
    // The wait for the handshake is over; the keep-alive takes over from here.
    timer.cancel();
    hub.keepAlive.Heard(*this, Clock::now());
    hub.rooms.Open(*this, pass.Group().Key(), address, hub.Now());
    // Turned away, it holds a descriptor of HTTP's share until it is closed; taken, one of the rooms'.
    if (!ending) pass.ToRooms();
    hub.Reschedule();
    Read();
  }

  AddressGroup& Group() const { return *pass.Group(); }

  void Read() {
    stream.async_read(buffer, [self = shared_from_this()](Error error, std::size_t) { self->OnRead(error); });
  }

  // Whether the message just read may be handled now. Else it is kept until the connection's turn comes, and
  // nothing more is read meanwhile: all of a group's connections may have a message arrive at once.
  bool MayHandle() {
    switch (Group().thread.MayRead(*this, hub.Now())) {
      case ThreadShare::Turn::Now:
        return true;
      case ThreadShare::Turn::LaterForTheFirstTime:
        hub.Note("slowed " + address.substr(0, address.rfind(':')) +
                 ": its address takes more than its share of the server's time");
        [[fallthrough]];
      case ThreadShare::Turn::Later:
        hub.Park(*this, shared_from_this(), pass.Group());
        return false;
    }
    return true;
  }

  void Spend(Clock::duration spent) {
    Group().thread.Spend(std::chrono::duration_cast<Time>(spent), hub.Now());
  }

  // Keeps the unread output of the connection, its group and the server, and the list of long ones, true.
  void MoveUnread(std::ptrdiff_t bytes) {
    const std::size_t before = unreadBytes;
    unreadBytes += bytes;
    Group().unreadBytes += bytes;
    hub.unreadBytes += bytes;
    if (before >= kBackloggedBytes) hub.backlogs.erase({before, &Group(), this});
    if (unreadBytes >= kBackloggedBytes && !ending) hub.backlogs.insert({unreadBytes, &Group(), this});
  }

  void OnRead(Error error) {
    if (error) {
      if (failure) {
        hub.rooms.Dropped(*this, *failure, hub.Now());
        hub.Reschedule();
      } else {
        hub.rooms.Closed(*this);
      }
      if (!ending) Drop();
      return;
    }
    hub.keepAlive.Heard(*this, Clock::now());
    if (MayHandle()) Handle();
  }

  void Handle() {
    ++frames;
    payloadBytes += buffer.size();
    // A binary frame is no message, whatever it holds.
    const std::string_view frame(static_cast<const char*>(buffer.data().data()),
                                 stream.got_text() ? buffer.size() : 0);
    hub.rooms.Receive(*this, frame, hub.Now());
    hub.Reschedule();
    buffer.clear();
    if (buffer.capacity() > kKeptBufferBytes) buffer.shrink_to_fit();
    Read();
  }

  void OnControlFrame(websocket::frame_type type, std::size_t payload) {
    ++frames;
    payloadBytes += payload;
    if (type == websocket::frame_type::close) {
      farEndClosed = true;
      return;
    }
    hub.keepAlive.Heard(*this, Clock::now());
    hub.rooms.CountFrames(*this, 1, hub.Now());
  }

  // The stream hides the frames of a message until it is whole, and empty ones altogether. What it read that
  // was not payload is headers, so it tells at least how many frames there were, and those that were not
  // counted yet are counted now.
  void CountHiddenFrames() {
    if (ending) {
      if (closingFrom && stream.next_layer().bytesRead - *closingFrom > kMostBytesWhileClosing) Drop();
      return;
    }
    const std::uint64_t payload = payloadBytes + buffer.size();
    const std::uint64_t read = stream.next_layer().bytesRead;
    const std::uint64_t headers = read > payload + kMostHeldBytes ? read - payload - kMostHeldBytes : 0;
    const std::uint64_t seen = headers / kMostHeaderBytes;
    if (seen <= frames) return;
    hub.rooms.CountFrames(*this, seen - frames, hub.Now());
    frames = seen;
    hub.Reschedule();
  }

  // The stream found a broken frame, or is closing as either end asked.
  void OnTeardown() {
    const bool broken = !ending && !farEndClosed;
    End();
    After(kCloseTimeout, &RoomConnection::Drop);
    asio::post(hub.loop, [self = shared_from_this(), broken] {
      if (broken) {
        self->hub.rooms.Dropped(*self, "a broken frame, or one over 16 KiB", self->hub.Now());
        self->hub.Reschedule();
      } else {
        self->hub.rooms.Closed(*self);
      }
    });
  }

  void Write() {
    stream.async_write(asio::buffer(outbox.front()), [self = shared_from_this()](Error error, std::size_t) {
      if (error) return;
      const Clock::time_point start = Clock::now();
      self->MoveUnread(-static_cast<std::ptrdiff_t>(self->outbox.front().size()));
      if (self->spare.empty() && self->outbox.front().capacity() <= kKeptFrameBytes) {
        self->spare.splice(self->spare.end(), self->outbox, self->outbox.begin());
      } else {
        self->outbox.pop_front();
      }
      if (!self->outbox.empty() && !self->ending) self->Write();
      self->Spend(Clock::now() - start);
    });
  }

  void Ping() override {
    if (ending || std::exchange(pinging, true)) return;
    stream.async_ping({}, [self = shared_from_this()](Error) { self->pinging = false; });
  }

  void NoAnswer() override { Fail("no answer to a ping"); }

  void After(Clock::duration wait, void (RoomConnection::*step)()) {
    timer.expires_after(wait);
    timer.async_wait([weak = weak_from_this(), step](Error error) {
      const auto self = weak.lock();
      // A wait that had already ended when the timer was set anew is not told so.
      if (self && !error && self->timer.expiry() <= Clock::now()) (*self.*step)();
    });
  }

  // Ends the connection for a reason the rooms do not know yet: they are told once its read has ended.
  void Fail(std::string reason) {
    if (ending) return;
    failure = std::move(reason);
    Drop();
  }

  // Whether it was ending already. An ending connection is closed by nobody else.
  bool End() {
    if (std::exchange(ending, true)) return true;
    if (unreadBytes >= kBackloggedBytes) hub.backlogs.erase({unreadBytes, &Group(), this});
    return false;
  }

  void Drop() {
    End();
    Error ignored;
    stream.next_layer().close(ignored);
    // A connection waiting for its turn has no read under way to learn that it ended.
    if (const std::shared_ptr<void> self = hub.Unpark(*this)) {
      Group().thread.Forget(*this);
      Read();
    }
  }

  Hub& hub;
  websocket::stream<WatchedSocket, /*deflateSupported=*/false> stream;
  Timer timer{stream.get_executor()};
  beast::flat_buffer buffer;
  std::list<std::string> outbox;  // Its first is being written. Unlike a deque, it costs nothing while empty.
  // One frame written before, kept for the next to be copied into, which then needs no memory of its own.
  std::list<std::string> spare;
  std::size_t unreadBytes = 0;
  std::string address;
  Admission::Pass pass;
  // Those the rooms were told of, or charged for, and the payload of all frames so far.
  std::uint64_t frames = 0;
  std::uint64_t payloadBytes = 0;
  std::optional<std::string> failure;
  std::optional<std::uint64_t> closingFrom;  // What had been read when the rooms closed the connection.
  bool farEndClosed = false;
  bool pinging = false;
  bool ending = false;
};

}  // namespace

void ServeRooms(Hub& hub, Socket socket, const HttpRequest& upgrade, Admission::Pass pass) {
  std::make_shared<RoomConnection>(hub, std::move(socket), std::move(pass))->Accept(upgrade);
}

}  // namespace kelvor::server
