#include <gmock/gmock.h>

#include "server/web/keep_alive.h"

namespace kelvor::server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct Connection final : KeepAlive::Watched {
  explicit Connection(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  void Ping() override { log.push_back("ping " + name); }
  void NoAnswer() override { log.push_back("drop " + name); }

  std::vector<std::string>& log;
  std::string name;
};

// A member quiet for 10 s is pinged, and one that says nothing for 20 s after that is dropped; whatever is
// heard starts its wait anew.
TEST(KeepAlive, PingsTheQuietAndDropsThoseWhoDoNotAnswer) {
  boost::asio::io_context loop;
  KeepAlive keepAlive(loop);
  std::vector<std::string> log;
  Connection a(log, "a"), b(log, "b"), c(log, "c");
  const KeepAlive::Clock::time_point start;
  keepAlive.Heard(a, start);
  keepAlive.Heard(b, start + 1s);
  keepAlive.Heard(c, start + 2s);
  const auto at = [&](KeepAlive::Clock::duration time) {
    keepAlive.Sweep(start + time);
    return std::exchange(log, {});
  };
  EXPECT_THAT(at(10s - 1ms), IsEmpty());
  EXPECT_THAT(at(10s), ElementsAre("ping a"));
  keepAlive.Heard(b, start + 10500ms);
  EXPECT_THAT(at(12s), ElementsAre("ping c"));
  // An answer to a ping counts as much as a message.
  keepAlive.Heard(c, start + 13s);
  EXPECT_THAT(at(20400ms), IsEmpty());
  EXPECT_THAT(at(20500ms), ElementsAre("ping b"));
  EXPECT_THAT(at(23s), ElementsAre("ping c"));
  EXPECT_THAT(at(30s - 1ms), IsEmpty());
  EXPECT_THAT(at(30s), ElementsAre("drop a"));
  keepAlive.Heard(b, start + 31s);
  EXPECT_THAT(at(41s), ElementsAre("ping b"));
  EXPECT_THAT(at(43s), ElementsAre("drop c"));
  EXPECT_THAT(at(61s), ElementsAre("drop b"));
  EXPECT_THAT(at(100s), IsEmpty());
}

// One that ends leaves the keep-alive.
TEST(KeepAlive, ForgetsAConnectionThatEnds) {
  boost::asio::io_context loop;
  KeepAlive keepAlive(loop);
  std::vector<std::string> log;
  const KeepAlive::Clock::time_point start;
  {
    Connection gone(log, "gone");
    keepAlive.Heard(gone, start);
  }
  Connection stays(log, "stays");
  keepAlive.Heard(stays, start);
  keepAlive.Sweep(start + 10s);
  EXPECT_THAT(log, ElementsAre("ping stays"));
}

}  // namespace
}  // namespace kelvor::server
