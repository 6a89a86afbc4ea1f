#include "app/headless/headless_app.h"

#include <chrono>
#include <thread>

#include "app/app.h"
#include "drivers/net/curl_http_client.h"

namespace kelvor {
namespace {

class NoNetwork : public HttpClient {
  void Get(HttpRequest, Callback<HttpResponse> done) override { waiting_.push_back(std::move(done)); }
  void Pump() override {
    for (const auto& done : std::exchange(waiting_, {})) done({.error = "No network"});
  }
  std::vector<Callback<HttpResponse>> waiting_;
};

// A real server keeps real time, so the frames must not run away from it.
Action PaceFrames(double speed) {
  using Steady = std::chrono::steady_clock;
  const auto period =
      std::chrono::round<Steady::duration>(std::chrono::duration<double>(Driver::kFrameSeconds / speed));
  return [period, next = Steady::now()]() mutable {
    next = std::max(next + period, Steady::now() - period);
    std::this_thread::sleep_until(next);
  };
}

}  // namespace

HeadlessApp::HeadlessApp(const LaunchOptions& options, const Action& prepare)
    : FolderLock(options.dataFolder),
      Driver(options.seed, DescribeApplication(options.dataFolder, options.configuration)) {
  Configuration configuration = options.configuration;
  if (configuration.server.empty()) {
    configuration.server = "127.0.0.1:7450";
    Provide<HttpClient, NoNetwork>();
  } else {
    Provide<HttpClient, CurlHttpClient>();
    beforeFrame = PaceFrames(options.speed);
  }

  CallIfSet(prepare);
  StartApp(configuration);
}

}  // namespace kelvor
