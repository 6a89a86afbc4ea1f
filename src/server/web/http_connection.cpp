// One HTTP connection: a request at a time, each bounded in size and time.
#include <array>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "server/web/room_connection.h"

namespace kelvor::server {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;

constexpr std::size_t kMaxHttpConnections = 40'000;
constexpr std::size_t kMaxHeaderBytes = 8 * 1024;
// For a whole request to arrive, and for a whole answer to be taken.
constexpr auto kPatience = std::chrono::seconds(10);
// A connection turned away is told so, and kept until the far end has read it and hung up, or for this long:
// closed with its request unread, it would end in a reset that may take the answer with it.
constexpr auto kTurnAwayPatience = std::chrono::seconds(1);
// Those being told at once without a place of their own; beyond, a connection is closed without a word. The
// admission keeps descriptors for them.
constexpr std::size_t kMostTurnedAway = 4;
constexpr std::size_t kDrainBytes = 1024;

// Tells the far end, in its own protocol, that it is turned away, and when it may try again.
std::string Refusal(http::status status) {
  return "HTTP/1.1 " + std::to_string(static_cast<int>(status)) + " " +
         std::string(http::obsolete_reason(status)) +
         "\r\nRetry-After: 1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// The record's name for an HTTP connection: its own count, its address and port.
std::string HttpLabel(Hub& hub, const std::string& address) {
  return "http #" + std::to_string(++hub.lastHttpConnection) + " " + address;
}

// A connection that is told it is turned away, then read until it hangs up. One that was admitted keeps its
// pass, and its place, until then; the others are few.
class TurnedAway : public std::enable_shared_from_this<TurnedAway> {
 public:
  TurnedAway(Hub& hub, Socket socket, http::status status, Admission::Pass pass = {})
      : hub(hub), socket(std::move(socket)), answer(Refusal(status)), pass(std::move(pass)) {
    hub.turnedAway += placeless;
  }
  ~TurnedAway() { hub.turnedAway -= placeless; }

  void Tell() {
    timer.expires_after(kTurnAwayPatience);
    timer.async_wait([weak = weak_from_this()](Error error) {
      if (const auto self = weak.lock(); self && !error) self->socket.close(error);
    });
    asio::async_write(socket, asio::buffer(answer), [self = shared_from_this()](Error error, std::size_t) {
      if (error) return;
      self->socket.shutdown(Socket::shutdown_send, error);
      self->Drain();
    });
  }

 private:
  void Drain() {
    socket.async_read_some(asio::buffer(drain), [self = shared_from_this()](Error error, std::size_t) {
      if (!error) return self->Drain();
      self->timer.cancel();
    });
  }

  Hub& hub;
  Socket socket;
  std::string answer;
  Admission::Pass pass;
  const bool placeless = !pass.Group();
  Timer timer{socket.get_executor()};
  std::array<char, kDrainBytes> drain;
};

class HttpConnection : public QuietHttp, public std::enable_shared_from_this<HttpConnection> {
 public:
  HttpConnection(Hub& hub, Socket socket, const std::string& address, Admission::Pass pass)
      : hub(hub), socket(std::move(socket)), label(HttpLabel(hub, address)), pass(std::move(pass)) {
    ++hub.httpConnections;
  }
  ~HttpConnection() { --hub.httpConnections; }

  void Read() {
    parser.emplace().header_limit(kMaxHeaderBytes);
    // Answered before, it now only waits; a first request is under way from the start.
    if (served) pass.Quiet(*this);
    CloseUnlessDoneInTime();
    http::async_read_header(socket, buffer, *parser, [self = shared_from_this()](Error error, std::size_t) {
      if (!error) return self->Answer();
      // A peer that hangs up between requests, or while the server closes, is no refusal.
      if (error == http::error::header_limit || error == http::error::buffer_overflow) {
        self->Closed("a request over 8 KiB");
      } else if (error != http::error::end_of_stream && error != asio::error::operation_aborted &&
                 error != asio::error::connection_reset && error != asio::error::eof) {
        self->Closed("not an HTTP request");
      }
    });
  }

 private:
  void CloseQuiet() override {
    Closed("quiet, and its descriptor was needed");
    Error ignored;
    socket.close(ignored);
    pass.End();
  }

  void Answer() {
    pass.Busy();
    const HttpRequest& request = parser->get();
    if (const char* refusal = hub.admission.Request(pass, hub.Now())) {
      Closed(refusal);
      return std::make_shared<TurnedAway>(hub, std::move(socket), http::status::too_many_requests,
                                          std::move(pass))
          ->Tell();
    }
    const std::string_view target(request.target().data(), request.target().size());
    if (PathOf(target) == "/rooms" && beast::websocket::is_upgrade(request)) {
      return ServeRooms(hub, std::move(socket), request, std::move(pass));
    }
    HttpAnswer answer = request.method() == http::verb::get ? hub.routes.Get(target, visit) : HttpAnswer();
    // The path is the peer's own text, and stays out of the record.
    if (request.method() != http::verb::get)
      hub.Note("refused " + label + ": not a GET");
    else if (answer.status == 404)
      hub.Note("refused " + label + ": no such address");
    served = true;
    response = {static_cast<http::status>(answer.status), request.version(), std::move(answer.body)};
    if (response.result() != http::status::no_content) {
      response.set(http::field::content_type, answer.contentType);
      response.prepare_payload();
    }
    // No route takes a body, so the connection ends rather than read one.
    response.keep_alive(request.keep_alive() && parser->is_done());
    timer.expires_after(answer.delay);
    timer.async_wait([self = shared_from_this()](Error) { self->Write(); });
  }

  void Write() {
    answering = true;
    CloseUnlessDoneInTime();
    http::async_write(socket, response, [self = shared_from_this()](Error error, std::size_t) {
      self->answering = false;
      const bool again = !error && self->response.keep_alive();
      self->response = {};
      if (again) self->Read();
    });
  }

  // A connection kept open after an answer may stay quiet: its end is no refusal.
  void CloseUnlessDoneInTime() {
    timer.expires_after(kPatience);
    timer.async_wait([weak = weak_from_this()](Error error) {
      const auto self = weak.lock();
      if (!self || error) return;
      if (self->answering)
        self->Closed("its answer not taken within 10 s");
      else if (!self->served || self->buffer.size() > 0)
        self->Closed("no whole request within 10 s");
      self->socket.close(error);
    });
  }

  void Closed(std::string_view reason) { hub.Note("closed " + label + ": " + std::string(reason)); }

  Hub& hub;
  Socket socket;
  std::string label;
  Admission::Pass pass;
  bool served = false;
  bool answering = false;
  Timer timer{socket.get_executor()};
  beast::flat_buffer buffer{2 * kMaxHeaderBytes};
  std::optional<http::request_parser<http::empty_body>> parser;
  http::response<http::string_body> response;
  HttpVisit visit;
};

}  // namespace

void ServeHttp(Hub& hub, Socket socket) {
  const std::string address = AddressOf(socket);
  Admission::Pass pass;
  const char* refusal = hub.httpConnections >= kMaxHttpConnections
                            ? "too many connections"
                            : hub.admission.Admit(pass, GroupKeyOf(socket, hub.prefixes), hub.Now());
  if (!refusal)
    return std::make_shared<HttpConnection>(hub, std::move(socket), address, std::move(pass))->Read();
  hub.Note("closed " + HttpLabel(hub, address) + ": " + refusal);
  if (hub.turnedAway < kMostTurnedAway)
    std::make_shared<TurnedAway>(hub, std::move(socket), http::status::service_unavailable)->Tell();
}

}  // namespace kelvor::server
