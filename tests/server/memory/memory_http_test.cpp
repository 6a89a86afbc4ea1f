/*
 * Sends HTTP requests to a server in the same process and checks the status and the duration of
 * each answer. The engine's frames serve as the clock, and the order of requests matters: the same
 * probe takes two seconds when it is repeated at once.
 */
#include <gtest/gtest.h>

#include "platform/engine/host/engine.h"
#include "platform/services/http_client.h"
#include "server/memory/memory_network.h"

namespace kelvor::server {
namespace {

TEST(MemoryHttp, AnswersFromTheRealRoutesAtTheirPace) {
  Engine engine;
  const auto server = std::make_shared<MemoryServer>();
  ProvideMemoryNetwork(server);
  // The status, and the whole seconds that it took.
  const auto get = [&](const std::string& url) {
    const Lifetime owner;
    std::optional<int> status;
    Use<HttpClient>().Get({url, 5}, {&owner, [&](HttpResponse response) { status = response.status; }});
    EXPECT_FALSE(status);
    int frames = 0;
    // Gives up after 600 frames, ten seconds, and reports -1, which differs from the 0 that the
    // client itself gives when no server answers.
    for (; !status && frames < 600; ++frames) engine.RunFrame(1.0 / 60);
    return std::pair(status.value_or(-1), frames / 60);
  };
  const std::string home = "http://127.0.0.1:7450";
  EXPECT_EQ(get(home + "/probe"), std::pair(204, 0));
  EXPECT_EQ(get(home + "/probe"), std::pair(204, 2));
  EXPECT_EQ(get(home + "/nothing"), std::pair(404, 0));
  EXPECT_EQ(get("http://elsewhere.example/health"), std::pair(0, 0));
  server->SetCondition(MemoryServer::Condition::Slow);
  EXPECT_EQ(get(home + "/health"), std::pair(0, 5));
  server->Kill();
  EXPECT_EQ(get(home + "/health"), std::pair(0, 0));
}

}  // namespace
}  // namespace kelvor::server
