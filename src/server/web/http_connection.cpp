// One HTTP connection: a request at a time, each bounded in size and time.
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

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
 public:
  HttpConnection(Hub& hub, Socket socket) : hub(hub), socket(std::move(socket)) { ++hub.httpConnections; }
  ~HttpConnection() { --hub.httpConnections; }

  void Read() {
    parser.emplace().header_limit(kMaxHeaderBytes);
    CloseUnlessDoneInTime();
    http::async_read_header(socket, buffer, *parser, [self = shared_from_this()](Error error, std::size_t) {
      if (!error) self->Answer();
    });
  }

 private:
  void Answer() {
    const HttpRequest& request = parser->get();
    const std::string_view target(request.target().data(), request.target().size());
    if (PathOf(target) == "/rooms" && beast::websocket::is_upgrade(request)) {
      return ServeRooms(hub, std::move(socket), request);
    }
    HttpAnswer answer = request.method() == http::verb::get ? hub.routes.Get(target, visit) : HttpAnswer();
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
    CloseUnlessDoneInTime();
    http::async_write(socket, response, [self = shared_from_this()](Error error, std::size_t) {
      const bool again = !error && self->response.keep_alive();
      self->response = {};
      if (again) self->Read();
    });
  }

  void CloseUnlessDoneInTime() {
    timer.expires_after(kPatience);
    timer.async_wait([weak = weak_from_this()](Error error) {
      if (const auto self = weak.lock(); self && !error) self->socket.close(error);
    });
  }

  Hub& hub;
  Socket socket;
  Timer timer{socket.get_executor()};
  beast::flat_buffer buffer{2 * kMaxHeaderBytes};
  std::optional<http::request_parser<http::empty_body>> parser;
  http::response<http::string_body> response;
  HttpVisit visit;
};

}  // namespace

void ServeHttp(Hub& hub, Socket socket) {
  if (hub.httpConnections < kMaxHttpConnections)
    std::make_shared<HttpConnection>(hub, std::move(socket))->Read();
}

}  // namespace kelvor::server
