// PhotonServerSettingsConfigurator: once a run, shortly after the start, points the room client at the
// build's server and then at whatever remote configuration names. Nothing waits for it, and nothing is tried
// twice.
#pragma once

#include <optional>
#include <string>

#include "matchmaking/settings/server_settings_config.h"
#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"
#include "platform/services/analytics_service.h"
#include "platform/services/remote_config.h"

namespace kelvor::ServerConfigSolver {

class PhotonServerSettingsConfigurator : public Component,
                                         public SingleInstance<PhotonServerSettingsConfigurator> {
 public:
  // An empty one leaves the client's server as it is.
  std::string DevelopmentServer, ReleaseBuildServer;
  // The defaults of the remote keys of the same names.
  std::string PhotonServerSettingsDebug, PhotonServerSettingsRelease;
  std::string JSON = ":)";
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

  void UpdatePhotonSettings();
  // Puts the client's present settings into JSON, as a record that can be published.
  void GenerateJSON();

 private:
  void OnWake() override;
  void OnStart() override;
  void DependenciesChecked(DependencyStatus status);
  void InitializeFirebase();
  void DefaultsSet(bool succeeded);
  void FetchDataAsync();
  void FetchComplete(FetchOutcome outcome);
  void Apply();
  std::optional<KelvorServerSettingsConfig> ReadRecord(const std::string& fetchTime) const;

  bool ignoreInitialization = true;
};

}  // namespace kelvor::ServerConfigSolver
