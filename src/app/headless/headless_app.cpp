/*
 * Runs the app without a window. HeadlessApp locks the data folder, starts the driver from the
 * options' seed, chooses how to reach a server, then provides the local services and builds the
 * first scene. An empty server address selects a server in memory; any other address brings in the
 * HTTP and WebSocket clients. Each choice also sets beforeFrame, the pacing that suits it.
 */
#include "app/headless/headless_app.h"

#include <chrono>
#include <thread>

#include "app/app.h"
#include "drivers/local/local_services.h"
#include "drivers/net/curl_http_client.h"
#include "drivers/net/websocket/websocket_connector.h"
#include "server/memory/memory_network.h"

namespace kelvor {
namespace {

// A real server keeps real time, so the frames must not run away from it.
Action PaceFrames(double speed) {
  using Steady = std::chrono::steady_clock;
  const auto period =
      std::chrono::round<Steady::duration>(std::chrono::duration<double>(Driver::kFrameSeconds / speed));
  return [period, next = Steady::now()]() mutable {
    // After a stall the backlog is cut to one period. With a 20 ms period and a 500 ms stall, next
    // lands 20 ms before now, so about two frames run without a sleep instead of twenty-five.
    next = std::max(next + period, Steady::now() - period);
    std::this_thread::sleep_until(next);
  };
}

}  // namespace

HeadlessApp::HeadlessApp(const LaunchOptions& options, const Action& prepare,
                         std::shared_ptr<server::MemoryServer> server)
    : FolderLock(options.dataFolder),
      Driver(options.seed, DescribeApplication(options.dataFolder, options.configuration)) {
  Configuration configuration = options.configuration;
  if (configuration.server.empty()) {
    if (!server) server = std::make_shared<server::MemoryServer>(server::MatchOptions{.seed = options.seed});
    const rooms::Address address;
    configuration.server = address.ToString();
    server::ProvideMemoryNetwork(server, address);
    beforeFrame = server::KeepPace(server, kFrameSeconds);
  } else {
    Provide<HttpClient, CurlHttpClient>();
    Provide<rooms::RoomConnector, WebSocketConnector>(rooms::Address::Parse(configuration.server).value());
    beforeFrame = PaceFrames(options.speed);
  }
  ProvideLocalServices({Delivery::NextFrame, configuration.Resolve(configuration.remoteSettingsUrl),
                        configuration.Resolve(configuration.remoteConfigUrl),
                        configuration.Resolve(configuration.facesUrl)});

  CallIfSet(prepare);
  StartApp(configuration);
}

}  // namespace kelvor
