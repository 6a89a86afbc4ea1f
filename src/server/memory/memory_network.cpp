/*
 * Stands in for an app's network by passing its room connections and HTTP requests straight to a
 * MemoryServer. A request is answered by the server at once inside Get, but the result is kept
 * with a due time and handed to its callback by a later Pump. Refusals, time-outs and delays are
 * all expressed as such kept results, measured on the app's real-time clock. KeepPace moves the
 * server's own clock separately.
 */
#include "server/memory/memory_network.h"

#include <algorithm>

#include "platform/engine/time/clock.h"
#include "platform/services/http_client.h"

namespace kelvor::server {
namespace {

using Condition = MemoryServer::Condition;

// Has ended from the start, so a room client sees a wrong address as a lost connection and not as
// an error of its own.
struct DeadLink final : rooms::RoomLink {
  void Send(std::string) override {}
  std::optional<std::string> Receive() override { return std::nullopt; }
  bool HasEnded() const override { return true; }
};

class MemoryConnector final : public rooms::RoomConnector {
 public:
  MemoryConnector(std::shared_ptr<MemoryServer> server, rooms::Address home)
      : server(std::move(server)), home(std::move(home)) {}

  std::unique_ptr<rooms::RoomLink> Open(const rooms::Address& address) override {
    return address.ToString() == home.ToString() ? server->Connect() : std::make_unique<DeadLink>();
  }
  rooms::Address Home() const override { return home; }

 private:
  std::shared_ptr<MemoryServer> server;
  rooms::Address home;
};

class MemoryHttpClient final : public HttpClient {
 public:
  MemoryHttpClient(std::shared_ptr<MemoryServer> server, const rooms::Address& home)
      : server(std::move(server)), origin("http://" + home.ToString()) {}

  void Get(HttpRequest request, Callback<HttpResponse> done) override {
    Exchange exchange{.done = std::move(done), .due = Use<Clock>().RealTime()};
    // The slash keeps a longer port from matching: an origin ending in ":80" is also the start of
    // a URL with ":8080". It also ensures that the target cut out in Ask begins with "/".
    const bool ours = request.url.starts_with(origin + "/");
    if (server->CurrentCondition() == Condition::Unreachable || !ours) {
      if (ours) server->CountUnreachableRequest();
      exchange.response.error = "Could not connect to the server";
    } else {
      Ask(request, exchange);
    }
    exchanges.push_back(std::move(exchange));
  }

  // The list is taken out before the loop because a callback may call Get, which appends to
  // `exchanges`. Such a new request waits for the next Pump, even if it is due at once.
  void Pump() override {
    const double now = Use<Clock>().RealTime();
    for (Exchange& exchange : std::exchange(exchanges, {})) {
      if (exchange.due > now) {
        exchanges.push_back(std::move(exchange));
        continue;
      }
      // Given back before the callback runs, so a request made there can use the same connection.
      // One that ended in a network error is dropped with what the routes remembered of it.
      if (!exchange.response.IsNetworkError()) idleConnections.push_back(exchange.connection);
      exchange.done(std::move(exchange.response));
    }
  }

 private:
  struct Exchange {
    Callback<HttpResponse> done;
    double due = 0;
    HttpResponse response;
    HttpVisit connection;
  };

  // Connections are kept and used again, as a real client does: the pace of /probe depends on it.
  void Ask(const HttpRequest& request, Exchange& exchange) {
    if (!idleConnections.empty()) {
      exchange.connection = idleConnections.back();
      idleConnections.pop_back();
    }
    HttpAnswer answer = server->Get(std::string_view(request.url).substr(origin.size()), exchange.connection);
    const double delay = std::chrono::duration<double>(answer.delay).count();
    // The server has been asked and has counted the request by now; only the answer is lost. With
    // a limit of 5 s, an answer delayed by 6 s becomes a time-out due after 5.
    if (server->CurrentCondition() == Condition::Slow || delay > request.timeoutSeconds) {
      exchange.due += request.timeoutSeconds;
      exchange.response.error = "The request timed out";
    } else if (answer.body.size() > request.mostBytes) {
      exchange.response.error = "The answer is too long";
    } else {
      exchange.due += delay;
      exchange.response = {answer.status, std::move(answer.body),
                           answer.status >= 400 ? "HTTP status " + std::to_string(answer.status) : ""};
    }
  }

  std::shared_ptr<MemoryServer> server;
  std::string origin;
  std::vector<Exchange> exchanges;
  std::vector<HttpVisit> idleConnections;
};

}  // namespace

void ProvideMemoryNetwork(std::shared_ptr<MemoryServer> server, const rooms::Address& address) {
  // Copies the pointer, as the next line moves it away; the two must not change places.
  Provide<rooms::RoomConnector, MemoryConnector>(server, address);
  Provide<HttpClient, MemoryHttpClient>(std::move(server), address);
}

// Each app holds its own `reached`. With frames of 20 ms, two apps starting at 0 both ask for 20,
// and the second moves nothing. An app still at 20 when the server is at 100 asks for max(40, 100)
// = 100.
std::function<void()> KeepPace(std::shared_ptr<MemoryServer> server, double frameSeconds) {
  const Time frame = std::chrono::round<Time>(std::chrono::duration<double>(frameSeconds));
  return [server, frame, reached = server->Now()]() mutable {
    reached = std::max(reached + frame, server->Now());
    server->AdvanceTo(reached);
  };
}

}  // namespace kelvor::server
