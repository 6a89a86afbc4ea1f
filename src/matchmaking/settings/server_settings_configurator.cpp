/*
 * Runs a chain of callbacks in which each step starts the next: build server, dependency check,
 * defaults, fetch, activation, and at last the exchange of the client's settings. A failed check,
 * failed defaults or a fetch without success ends the chain, and the client keeps what
 * UpdatePhotonSettings gave it. The kind of build decides which server and which remote record are
 * used. Nearly every step leaves a trace line, so the log shows how far a run came.
 */
#include "matchmaking/settings/server_settings_configurator.h"

#include "platform/engine/core/log.h"
#include "platform/engine/host/application.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scenes.h"
#include "platform/engine/values/date_text.h"
#include "platform/rooms/room_client.h"
#include "platform/storage/json_record.h"
#include "shell/debug/xebug.h"

namespace kelvor::ServerConfigSolver {
namespace {
constexpr float kStartDelay = 3;
constexpr float kFetchDelay = 1;

// Which record a kind of build reads, and the marks by which the log tells the two apart.
struct BuildKind {
  const char* key;
  const char* name;
  char readMark;
  char errorMark;
};
constexpr BuildKind kDebug{"PhotonServerSettingsDebug", "DEBUG", 'C', 'G'};
constexpr BuildKind kRelease{"PhotonServerSettingsRelease", "RELEASE", 'D', 'H'};

bool IsDevelopmentBuild() { return Use<Application>().isDevelopmentBuild; }
// Returns a reference, so that assigning to the result changes the client itself.
rooms::RoomSettings& ClientSettings() { return Use<rooms::RoomClient>().settings; }

void Trace(const std::string& line) { Xebug::Trace("FIREBASE_REMOTE_CONFIG: " + line); }

void LogAndTrace(const std::string& line) {
  Log::Info(line);
  Trace(line);
}
}  // namespace

void PhotonServerSettingsConfigurator::OnWake() {
  // A second instance leaves with ignoreInitialization still true, so its OnStart would schedule
  // nothing even if it ran before the node is gone.
  if (!ClaimInstance()) return node().Destroy();
  ignoreInitialization = false;
  Use<Scenes>().KeepAcrossScenes(node());
}

void PhotonServerSettingsConfigurator::OnStart() {
  Trace("Sic Mundus Creatus Est!");
  if (!ignoreInitialization) Delay(kStartDelay, [this] { UpdatePhotonSettings(); });
}

void PhotonServerSettingsConfigurator::UpdatePhotonSettings() {
  Trace("Sic Mundus Creatus Est! -> UpdatePhotonSettings()");
  const std::string& server = IsDevelopmentBuild() ? DevelopmentServer : ReleaseBuildServer;
  // Set before anything is fetched, so the client has the build's server and version even if the
  // chain stops early.
  if (!server.empty()) ClientSettings().server = server;
  ClientSettings().appVersion = Use<Application>().version;

  Trace("loading data from firebase!");
  Use<AnalyticsService>().CheckDependenciesOnMainThread(
      {this, [this](DependencyStatus status) { DependenciesChecked(status); }});
  // Marks the end of this call, not of the loading; the check answers through its callback.
  Trace("loading data from firebase! IN THE END!");
}

// Of takes the settings by value, so the client's own stay untouched.
void PhotonServerSettingsConfigurator::GenerateJSON() {
  JSON = ToJson(KelvorServerSettingsConfig::Of(ClientSettings()));
}

void PhotonServerSettingsConfigurator::DependenciesChecked(DependencyStatus status) {
  Trace("CheckAndFixDependenciesAsync, SUCCEXXX");
  dependencyStatus = status;
  if (status != DependencyStatus::Available) return Trace("CheckAndFixDependenciesAsync, FAILURE");
  Trace("CheckAndFixDependenciesAsync, SUCCESS");
  InitializeFirebase();
}

void PhotonServerSettingsConfigurator::InitializeFirebase() {
  // Both defaults are set whatever the build, and ReadRecord later picks one by its key. This has
  // to come before the fetch, as a default is what GetString yields for a key without a remote
  // value.
  Use<RemoteConfig>().SetDefaults(
      {{kDebug.key, PhotonServerSettingsDebug}, {kRelease.key, PhotonServerSettingsRelease}},
      {this, [this](bool succeeded) { DefaultsSet(succeeded); }});
}

void PhotonServerSettingsConfigurator::DefaultsSet(bool succeeded) {
  Trace("SetDefaultsAsync, SUCKS");
  if (!succeeded) return Trace("SetDefaultsAsync, FAILURE");
  Trace("SetDefaultsAsync, SUCCESS");
  Delay(kFetchDelay, [this] { FetchDataAsync(); });
}

void PhotonServerSettingsConfigurator::FetchDataAsync() {
  LogAndTrace("Fetching data...");
  // Zero is the age up to which an earlier fetch would still do, so the values are asked for anew.
  Use<RemoteConfig>().Fetch(std::chrono::seconds(0),
                            {this, [this](FetchOutcome outcome) { FetchComplete(outcome); }});
}

// The outcome is only logged. What happens next depends on the status of the last fetch, and only
// Success leads on to Apply.
void PhotonServerSettingsConfigurator::FetchComplete(FetchOutcome outcome) {
  switch (outcome) {
    case FetchOutcome::Canceled:
      LogAndTrace("Fetch canceled.");
      break;
    case FetchOutcome::Failed:
      LogAndTrace("Fetch encountered an error.");
      break;
    case FetchOutcome::Completed:
      LogAndTrace("Fetch completed successfully!");
      break;
  }
  const FetchInfo fetch = Use<RemoteConfig>().LastFetch();
  switch (fetch.status) {
    case FetchInfo::Status::Success:
      Trace("LastFetchStatus.Success");
      // Fetched values can be read only after they are activated, so Apply waits for the callback.
      // It ignores the reported result, and thus also runs when nothing new became active.
      Use<RemoteConfig>().Activate({this, [this](bool) { Apply(); }});
      Trace("LastFetchStatus.Success IN THE END!");
      break;
    case FetchInfo::Status::Failure:
      Trace("LastFetchStatus.Failure");
      if (fetch.failureReason == FetchInfo::FailureReason::Throttled) {
        Log::Info("Fetch throttled until {}", FormatDate(fetch.throttledUntil));
      } else if (fetch.failureReason == FetchInfo::FailureReason::Error) {
        Log::Info("Fetch failed for unknown reason");
      }
      break;
    case FetchInfo::Status::Pending:
      Log::Info("Latest Fetch call still pending.");
      Trace("LastFetchStatus.Pending");
      break;
  }
}

void PhotonServerSettingsConfigurator::Apply() {
  const std::string time = FormatDate(Use<RemoteConfig>().LastFetch().fetchTime);
  LogAndTrace("Remote data loaded and ready (last fetch time " + time + ").");
  Trace("A " + time);
  Trace("B " + time);
  if (const auto record = ReadRecord(time)) {
    Trace("E " + time + " :" + record->AppSettings.Server);
    // Replaces the settings as a whole, including the server that UpdatePhotonSettings chose.
    ClientSettings() = record->ToSettings();
    // The record brings an AppVersion of its own across, so the app's version is put back, and
    // this must come after the assignment.
    ClientSettings().appVersion = Use<Application>().version;
    Trace("PHOTON SETTINGS LOADED SUCCESSFULLY!");
  } else {
    Trace("SOB SES !");
  }
  Trace("F " + time);
}

// Gives none for an empty text or for one that is no valid record, and Apply then leaves the
// client as it is.
std::optional<KelvorServerSettingsConfig> PhotonServerSettingsConfigurator::ReadRecord(
    const std::string& fetchTime) const {
  const BuildKind& build = IsDevelopmentBuild() ? kDebug : kRelease;
  std::optional<KelvorServerSettingsConfig> record;
  Trace(fmt::format("{} {}", build.readMark, fetchTime));
  // Repeats the mark three times: a debug build writes "CCC 1" here and "CCC 2" after reading. An
  // empty text still reaches the second line, while a parse error skips it and writes the "G" line
  // with the reason.
  Trace(fmt::format("{0}{0}{0} 1", build.readMark));
  try {
    const std::string text = Use<RemoteConfig>().GetString(build.key);
    if (!text.empty()) record = FromJson<KelvorServerSettingsConfig>(text);
    Trace(fmt::format("{0}{0}{0} 2", build.readMark));
  } catch (const JsonError& error) {
    // Caught here, so that a badly published record costs no more than the update.
    Trace(fmt::format("{} {}", build.errorMark, error.what()));
  }
  Trace(fmt::format("ON {} MODE", build.name));
  return record;
}

}  // namespace kelvor::ServerConfigSolver
