// The room client's settings as remote configuration publishes them.
#pragma once

#include <string>
#include <vector>

#include "platform/rooms/room_settings.h"

namespace kelvor {
// Declared only, as the header uses it just by reference; whoever defines or calls Fields includes
// the real one.
class JsonFields;
}

namespace kelvor::ServerConfigSolver {

struct AppSettings {
  std::string AppIdRealtime, AppIdChat, AppIdVoice;
  // Never applied: the client keeps the app's own version.
  std::string AppVersion;
  bool UseNameServer = false;
  std::string FixedRegion;
  std::string Server;
  int Port = 0;
  std::string ProxyServer;
  int Protocol = 0;
  bool EnableProtocolFallback = false;
  int AuthMode = 0;
  bool EnableLobbyStatistics = false;
  int NetworkLogging = 0;

  // A member missing from this list is neither read from the JSON nor written to it.
  void Fields(JsonFields& field);
};

struct KelvorServerSettingsConfig {
  // The qualified name is needed because the member bears the name of its type.
  ServerConfigSolver::AppSettings AppSettings;
  std::string DevRegion;
  int PunLogging = 0;
  bool EnableSupportLogger = false;
  bool RunInBackground = false;
  bool StartInOfflineMode = false;
  std::vector<std::string> RpcList;
  // Never applied.
  bool DisableAutoOpenWizard = false;
  bool ShowSettings = false;
  bool DevRegionSetOnce = false;

  static KelvorServerSettingsConfig Of(rooms::RoomSettings settings);
  rooms::RoomSettings ToSettings() const;
  // Hands AppSettings over as one value, whose own Fields then names the keys inside it.
  void Fields(JsonFields& field);
};

}  // namespace kelvor::ServerConfigSolver
