// kelvor-relay: the yardstick for the server's cost per event. It pairs connections in the order they come
// and sends every text message to both members of its pair, as a room of two would, with the stream's own
// suggested timeouts and nothing of the game: no parsing, no rates, no record.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <cstdio>
#include <iostream>
#include <list>
#include <memory>
#include <string>

#include "server/web/file_limit.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;

class Member : public std::enable_shared_from_this<Member> {
 public:
  explicit Member(tcp::socket socket) : stream(std::move(socket)) {}

  void Accept(std::weak_ptr<Member>& waiting) {
    stream.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    stream.async_accept([self = shared_from_this(), &waiting](beast::error_code error) {
      if (error) return;
      if (const auto other = waiting.lock()) {
        self->partner = other;
        other->partner = self;
        waiting.reset();
      } else {
        waiting = self;
      }
      self->Read();
    });
  }

 private:
  void Read() {
    stream.async_read(buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error) return;
      const auto message = std::make_shared<const std::string>(beast::buffers_to_string(self->buffer.data()));
      self->buffer.consume(self->buffer.size());
      self->Send(message);
      if (const auto other = self->partner.lock()) other->Send(message);
      self->Read();
    });
  }

  void Send(std::shared_ptr<const std::string> message) {
    outbox.push_back(std::move(message));
    if (outbox.size() == 1) Write();
  }

  void Write() {
    stream.async_write(asio::buffer(*outbox.front()),
                       [self = shared_from_this()](beast::error_code error, std::size_t) {
                         if (error) return;
                         self->outbox.pop_front();
                         if (!self->outbox.empty()) self->Write();
                       });
  }

  websocket::stream<beast::tcp_stream> stream;
  beast::flat_buffer buffer;
  std::list<std::shared_ptr<const std::string>> outbox;
  std::weak_ptr<Member> partner;
};

struct Relay {
  explicit Relay(const tcp::endpoint& at) : acceptor(loop, at) {}

  void Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
      if (!error) {
        socket.set_option(tcp::no_delay(true), error);
        std::make_shared<Member>(std::move(socket))->Accept(waiting);
      }
      Accept();
    });
  }

  asio::io_context loop{1};
  tcp::acceptor acceptor;
  std::weak_ptr<Member> waiting;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kelvor-relay PORT (on 127.0.0.1; 0 picks a free one)\n");
    return 2;
  }
  try {
    kelvor::server::RaiseFileLimit();
    Relay relay({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(std::stoi(argv[1]))});
    const tcp::endpoint bound = relay.acceptor.local_endpoint();
    std::cout << "listening on " << bound.address().to_string() << ":" << bound.port() << std::endl;
    relay.Accept();
    asio::signal_set signals(relay.loop, SIGINT, SIGTERM);
    signals.async_wait([&](beast::error_code, int) { relay.loop.stop(); });
    relay.loop.run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kelvor-relay: %s\n", error.what());
    return 1;
  }
}
