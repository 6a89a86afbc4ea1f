// The room client's settings, from the configuration and from the server's records.
#include <fstream>

#include "app/app.h"
#include "matchmaking/settings/server_settings_configurator.h"
#include "support/online/online_journey.h"
#include "support/services/fake_services.h"

namespace kelvor::test {
namespace {
using ServerConfigSolver::PhotonServerSettingsConfigurator;
using testing::HasSubstr;

// Gives each kind of build a server of its own, with a different name. The tests can then tell by
// the server in use whether a record was applied or the build's own value was kept.
class ServerSettings : public Journey {
 protected:
  ServerSettings() {
    options.configuration.developmentRoomServer = "development:1";
    options.configuration.releaseRoomServer = "release:1";
  }

  // Five seconds leave time for the records to be fetched and applied. The result refers to the
  // room client of the app just launched, so it should be read before the next launch.
  const rooms::RoomSettings& SettingsAfterStart(const Action& prepare = {}) {
    Launch(prepare);
    app->Wait(5);
    return Use<rooms::RoomClient>().settings;
  }
};

TEST_F(ServerSettings, EachKindOfBuildTakesItsOwnRecordButKeepsTheAppsVersion) {
  TempFolder records;
  // The two records differ in their server, so the result tells which one was read. Both lie in
  // the same file, as they would for every build.
  std::ofstream(records / "config.json") << R"({
    "PhotonServerSettingsDebug": {"AppSettings": {"Server": "test.example", "AppVersion": "9"}},
    "PhotonServerSettingsRelease": {"AppSettings": {"Server": "live.example", "Port": 81}, "RpcList": ["Permit"]}})";
  // The server has to be in place before the launch, because the app asks for its records while it
  // starts.
  server = std::make_shared<server::MemoryServer>(server::MatchOptions{},
                                                  server::Folders{.records = records.Path()});

  // The development flag is not set yet, so this is a release build. Server and port come out
  // joined as one address.
  EXPECT_EQ(SettingsAfterStart().Resolve({}).ToString(), "live.example:81");
  PhotonServerSettingsConfigurator::instance()->GenerateJSON();
  // The JSON is written from the settings in use, so it shows that the port and the list of calls
  // were taken over as well.
  EXPECT_THAT(PhotonServerSettingsConfigurator::instance()->JSON,
              testing::AllOf(HasSubstr(R"("Server":"live.example","Port":81)"),
                             HasSubstr(R"("RpcList":["Permit"])")));

  options.configuration.development = true;
  const rooms::RoomSettings& settings = SettingsAfterStart();
  EXPECT_EQ(settings.server, "test.example");
  // The record names version 9, but the app's own version has to win over it.
  EXPECT_EQ(settings.appVersion, AppVersion());
}

TEST_F(ServerSettings, EveryFailureLeavesTheBuildsOwnServerAndIsNotRetried) {
  using Remote = FakeRemoteConfig;
  // Each case pairs the line that its failure logs with the change that causes it.
  const std::pair<const char*, std::function<void(Remote&)>> kFailures[] = {
      {"CheckAndFixDependenciesAsync, FAILURE",
       [](Remote&) {
         Provide<AnalyticsService, FakeAnalytics>().status = DependencyStatus::UnavailableMissing;
       }},
      {"SetDefaultsAsync, FAILURE", [](Remote& remote) { remote.acceptsDefaults = false; }},
      {"Fetch throttled until ",
       [](Remote& remote) {
         remote.info = {FetchInfo::Status::Failure, FetchInfo::FailureReason::Throttled};
       }},
      {"LastFetchStatus.Pending", [](Remote& remote) { remote.info = {}; }},
      {"SOB SES !", [](Remote& remote) { remote.published.clear(); }},
      {"FIREBASE_REMOTE_CONFIG: H ",
       [](Remote& remote) { remote.published["PhotonServerSettingsRelease"] = "{"; }},
  };
  for (const auto& [line, spoil] : kFailures) {
    SCOPED_TRACE(line);
    // The log is emptied for each case, so that the count below covers one launch.
    log.Clear();
    const auto prepare = [&spoil = spoil] {
      Remote& remote = Provide<RemoteConfig, Remote>();
      // A usable record is published first and then spoiled, so each case fails for its own reason
      // and not for want of a record.
      remote.published["PhotonServerSettingsRelease"] = R"({"AppSettings":{"Server":"live.example"}})";
      spoil(remote);
    };
    EXPECT_EQ(SettingsAfterStart(prepare).server, "release:1");
    // Ten more seconds give a retry time to show up as a second line.
    app->Wait(10);
    EXPECT_EQ(log.Count(line), 1);
  }
}

}  // namespace
}  // namespace kelvor::test
