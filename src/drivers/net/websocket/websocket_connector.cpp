/*
 * Runs the network side of all links on one worker thread. A Link stays with the caller and posts
 * Start, Send and HangUp to the loop, where its Session resolves, connects, shakes hands, then
 * keeps reading and writes one frame at a time. Received frames wait in the session's Inbox, which
 * the caller empties directly through Receive. A failure or a completed hang-up closes the socket
 * and marks the inbox ended.
 */
#include "drivers/net/websocket/websocket_connector.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/rooms/wire/messages.h"

namespace kelvor {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using Error = beast::error_code;

// For the opening and the closing handshake.
constexpr auto kHandshakeTimeout = std::chrono::seconds(10);
// A ping goes out after half of this without a word from the server.
constexpr auto kSilenceTimeout = std::chrono::seconds(20);
// Far more than a match sends while the queue is paused.
constexpr std::size_t kMostUnreadBytes = 8 << 20;

// The one thing that both threads touch.
class Inbox {
 public:
  // False when it is full.
  bool Put(std::string frame) {
    const std::lock_guard lock(mutex_);
    bytes_ += CostOf(frame);
    // The frame that passes the limit is stored all the same, so the reader still gets it before
    // the link ends.
    frames_.push_back(std::move(frame));
    return bytes_ <= kMostUnreadBytes;
  }

  std::optional<std::string> Take() {
    const std::lock_guard lock(mutex_);
    if (frames_.empty()) return std::nullopt;
    std::string frame = std::move(frames_.front());
    frames_.pop_front();
    bytes_ -= CostOf(frame);
    return frame;
  }

  void End() {
    const std::lock_guard lock(mutex_);
    ended_ = true;
  }

  bool HasEnded() {
    const std::lock_guard lock(mutex_);
    // Frames that came before the end must be taken first; only then does the link count as ended.
    return ended_ && frames_.empty();
  }

 private:
  // The string object is counted too, so that a flood of empty frames also fills the inbox.
  static std::size_t CostOf(const std::string& frame) { return sizeof frame + frame.size(); }

  std::mutex mutex_;
  std::deque<std::string> frames_;
  std::size_t bytes_ = 0;
  bool ended_ = false;
};

// Used only on the worker's thread.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(asio::io_context& loop, rooms::Address server)
      : server_(std::move(server)), resolver_(loop), stream_(loop) {}

  void Start() {
    resolver_.async_resolve(server_.host, std::to_string(server_.port), Then(&Session::OnResolved));
  }

  void Send(std::string frame) {
    // Frames sent before the handshake is done wait here until OnOpen flushes them.
    outbox_.push_back(std::move(frame));
    Flush();
  }

  void HangUp() {
    hangingUp_ = true;
    // Before the handshake there is nobody to say goodbye to, so the attempt is dropped.
    // Afterwards Flush sends what is queued and then closes.
    if (!open_) return Fail();
    Flush();
  }

  Inbox inbox;

 private:
  // A completion that goes on with `step` unless the operation, or anything before it, has failed.
  template <class... Results>
  std::function<void(Error, Results...)> Then(void (Session::*step)(Results...)) {
    // Holding `self` keeps the session alive until the operation completes, even after its Link is
    // gone.
    return [self = shared_from_this(), step](Error error, Results... results) {
      if (error || self->failed_) return self->Fail();
      (*self.*step)(results...);
    };
  }

  void OnResolved(tcp::resolver::results_type found) {
    asio::async_connect(stream_.next_layer(), found, Then(&Session::OnConnected));
  }

  void OnConnected(tcp::endpoint) {
    Error ignored;
    stream_.next_layer().set_option(tcp::no_delay(true), ignored);
    stream_.set_option(websocket::stream_base::timeout{kHandshakeTimeout, kSilenceTimeout, true});
    stream_.read_message_max(rooms::kMaxReplyBytes);
    // Each message goes out as one WebSocket frame.
    stream_.auto_fragment(false);
    stream_.async_handshake(server_.ToString(), "/rooms", Then(&Session::OnOpen));
  }

  void OnOpen() {
    open_ = true;
    Flush();
    Read();
  }

  void Read() { stream_.async_read(buffer_, Then(&Session::OnRead)); }

  void OnRead(std::size_t) {
    if (!inbox.Put(beast::buffers_to_string(buffer_.data()))) return Fail();
    // async_read appends to the buffer, so without this the next message would begin with the last
    // one.
    buffer_.clear();
    Read();
  }

  void Flush() {
    // The stream allows one write at a time. A call made during a write just returns, and
    // OnWritten calls Flush again for whatever was queued meanwhile.
    if (!open_ || writing_ || failed_) return;
    if (!outbox_.empty()) {
      writing_ = true;
      // The write refers to the string's own bytes, so it stays at the front until OnWritten.
      // Adding to the back of a deque does not move it.
      stream_.async_write(asio::buffer(outbox_.front()), Then(&Session::OnWritten));
    } else if (hangingUp_) {
      // Never reset after this, so no frame can follow the close.
      writing_ = true;
      // Fail serves as the last step here: it runs whether or not the closing handshake succeeds.
      stream_.async_close(websocket::close_code::normal, Then(&Session::Fail));
    }
  }

  void OnWritten(std::size_t) {
    writing_ = false;
    outbox_.pop_front();
    Flush();
  }

  void Fail() {
    failed_ = true;
    Error ignored;
    resolver_.cancel();
    // Closing makes pending operations complete with an error, which brings them here again. A
    // repeated call changes nothing more.
    stream_.next_layer().close(ignored);
    inbox.End();
  }

  rooms::Address server_;
  tcp::resolver resolver_;
  websocket::stream<tcp::socket, /*deflateSupported=*/false> stream_;
  beast::flat_buffer buffer_;
  std::deque<std::string> outbox_;
  bool open_ = false;
  bool writing_ = false;
  bool hangingUp_ = false;
  bool failed_ = false;
};

}  // namespace

struct WebSocketConnector::Worker {
  ~Worker() {
    loop.stop();
    // Sessions and posted handlers hold no Worker, so the last reference is never dropped on this
    // thread, which could not join itself.
    thread.join();
  }

  asio::io_context loop{1};
  // Keeps run() from returning while no link has anything to do.
  asio::executor_work_guard<asio::io_context::executor_type> work{loop.get_executor()};
  // Declared last, because the thread starts at once and uses the loop.
  std::thread thread{[this] { loop.run(); }};
};

class WebSocketConnector::Link final : public rooms::RoomLink {
 public:
  Link(std::shared_ptr<Worker> worker, const rooms::Address& server)
      : worker_(std::move(worker)), session_(std::make_shared<Session>(worker_->loop, server)) {
    asio::post(worker_->loop, [session = session_] { session->Start(); });
  }
  ~Link() override {
    // The posted handler takes over the session, which outlives the Link while it hangs up.
    asio::post(worker_->loop, [session = std::move(session_)] { session->HangUp(); });
  }

  void Send(std::string frame) override {
    asio::post(worker_->loop, [session = session_, frame = std::move(frame)] { session->Send(frame); });
  }
  std::optional<std::string> Receive() override { return session_->inbox.Take(); }
  bool HasEnded() const override { return session_->inbox.HasEnded(); }

 private:
  std::shared_ptr<Worker> worker_;
  std::shared_ptr<Session> session_;
};

WebSocketConnector::WebSocketConnector(rooms::Address home) : home_(std::move(home)) {}

std::unique_ptr<rooms::RoomLink> WebSocketConnector::Open(const rooms::Address& server) {
  // No thread runs until the first link is opened; later links share it.
  if (!worker_) worker_ = std::make_shared<Worker>();
  return std::make_unique<Link>(worker_, server);
}

}  // namespace kelvor
