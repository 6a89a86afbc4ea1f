/*
 * Runs the curl client against a small HTTP server on the loopback address. Each Step runs one
 * engine frame, accepts at most one connection and answers what has arrived, so client and server
 * take turns on a single thread. Get repeats this until its answer is there, and the counts of
 * connections and requests show what really went over the wire.
 */
#include "drivers/net/curl_http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <optional>

#include "platform/engine/host/engine.h"

namespace kelvor {
namespace {

// The length comes from the body, 5 for "hello", so the client knows where a reply ends while the
// connection stays open. The head may bring further header lines, as the redirects do.
std::string Reply(const std::string& head, const std::string& body = "") {
  return "HTTP/1.1 " + head + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Serves on the test's own thread, so a client that blocked would never get its answer.
class Http : public testing::Test {
 protected:
  void SetUp() override {
    // No port is set, so the system picks a free one, and getsockname reads it back for the base
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, 8);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    base = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    // Points to a proxy where no server of this test listens. A client that followed this variable
    // would not reach the replies.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
  }
  void TearDown() override {
    for (const int connection : connections) close(connection);
    close(listener);
  }

  void Step() {
    engine.RunFrame(0.01);
    // The listener does not block, so a frame without a new connection goes straight on.
    if (const int accepted = accept(listener, nullptr, nullptr); accepted >= 0)
      connections.push_back(accepted);
    for (const int connection : connections) {
      // Zeroed and read one byte short, the request always ends in a null. The path takes at most
      // 63 characters and its own null.
      char request[1024] = {}, path[64] = {};
      if (recv(connection, request, sizeof request - 1, MSG_DONTWAIT) <= 0) continue;
      sscanf(request, "GET %63s", path);
      ++requests;
      // A path without a reply yields an empty string, so nothing is sent and the client is left
      // waiting, which "/silent" relies on. MSG_NOSIGNAL keeps a closed connection from ending the
      // process.
      send(connection, replies[path].data(), replies[path].size(), MSG_NOSIGNAL);
    }
  }

  HttpResponse Get(HttpRequest request) {
    std::optional<HttpResponse> answer;
    client.Get(std::move(request), {owner, [&](HttpResponse response) { answer = response; }});
    // No answer may come inside the call itself, even though the server is near.
    EXPECT_FALSE(answer);
    while (!answer) Step();
    return *answer;
  }

  Engine engine;
  HttpClient& client = Provide<HttpClient, CurlHttpClient>();
  Lifetime owner;
  int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  std::vector<int> connections;
  int requests = 0;
  std::string base;
  std::map<std::string, std::string> replies{{"/hello", Reply("200 OK", "hello")},
                                             {"/missing", Reply("404 Not Found")},
                                             {"/moved", Reply("302 Found\r\nLocation: /hello")},
                                             {"/loop", Reply("302 Found\r\nLocation: /loop")},
                                             {"/file", Reply("302 Found\r\nLocation: file:///dev/null")}};
};

TEST_F(Http, AnswersOverOneConnectionWithoutTheProxy) {
  // The last number bounds the body in bytes, and a body of exactly that size still passes.
  EXPECT_EQ(Get({base + "/hello", 10, 5}).body, "hello");
  const HttpResponse moved = Get({base + "/moved"}), missing = Get({base + "/missing"});
  EXPECT_TRUE(moved.Ok());
  EXPECT_EQ(moved.body, "hello");
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.Ok());
  // Four requests went over it, since the redirect asks for "/hello" once more.
  EXPECT_EQ(connections.size(), 1u);
}

// A server holds each connection it is given: many requests at once share two.
TEST_F(Http, AsksOneServerOverTwoConnectionsAtMost) {
  int answered = 0;
  for (int i = 0; i < 6; ++i)
    client.Get({base + "/hello"}, {owner, [&](HttpResponse response) { answered += response.Ok(); }});
  while (answered < 6) Step();
  EXPECT_EQ(connections.size(), 2u);
  // Each of the six was sent once; waiting for a free connection must not repeat any.
  EXPECT_EQ(requests, 6);
}

TEST_F(Http, BoundsSchemeRedirectsSizeAndTime) {
  const std::pair<HttpRequest, std::string> cases[] = {
      {{"file:///dev/null"}, "Not an http"},      {{base.substr(7) + "/hello"}, "Not an http"},
      {{base + "/file"}, "Unsupported protocol"}, {{base + "/loop"}, "redirects"},
      {{base + "/hello", 10, 4}, "too large"},    {{base + "/silent", 0}, "Timeout"}};
  for (const auto& [request, reason] : cases) {
    const HttpResponse response = Get(request);
    EXPECT_TRUE(response.IsNetworkError()) << request.url;
    EXPECT_NE(response.error.find(reason), std::string::npos) << response.error;
  }
}

TEST_F(Http, DropsARequestWhoseOwnerIsGone) {
  {
    // The owner is gone before the first frame runs, so the request must be dropped before it is
    // sent. The second Get steps the engine long enough to show it, and the server counts that one
    // alone.
    Lifetime gone;
    client.Get({base + "/hello"}, {gone, [](HttpResponse) { ADD_FAILURE(); }});
  }
  Get({base + "/hello"});
  EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace kelvor
