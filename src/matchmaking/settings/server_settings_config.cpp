/*
 * Translates between the record that is published as JSON and the room client's settings. One list
 * of swaps serves both directions: Of and ToSettings each pair a filled side with a fresh one and
 * return the fresh one. The Fields methods name the JSON keys separately, so a new setting has to
 * be added to both lists to get from the JSON to the client.
 */
#include "matchmaking/settings/server_settings_config.h"

#include "platform/storage/json_record.h"

namespace kelvor::ServerConfigSolver {
namespace {

// Moves every value that both have across, in either direction.
void Exchange(KelvorServerSettingsConfig& record, rooms::RoomSettings& settings) {
  using std::swap;
  // A swap needs the same type on both sides, so a field whose type changes on one side alone no
  // longer compiles.
  AppSettings& app = record.AppSettings;
  swap(app.AppIdRealtime, settings.appIdRealtime);
  swap(app.AppIdChat, settings.appIdChat);
  swap(app.AppIdVoice, settings.appIdVoice);
  swap(app.AppVersion, settings.appVersion);
  swap(app.UseNameServer, settings.useNameServer);
  swap(app.FixedRegion, settings.fixedRegion);
  swap(app.Server, settings.server);
  swap(app.Port, settings.port);
  swap(app.ProxyServer, settings.proxyServer);
  swap(app.Protocol, settings.protocol);
  swap(app.EnableProtocolFallback, settings.enableProtocolFallback);
  swap(app.AuthMode, settings.authMode);
  swap(app.EnableLobbyStatistics, settings.enableLobbyStatistics);
  swap(app.NetworkLogging, settings.networkLogging);
  swap(record.DevRegion, settings.devRegion);
  swap(record.PunLogging, settings.clientLogging);
  swap(record.EnableSupportLogger, settings.enableSupportLogger);
  swap(record.RunInBackground, settings.runInBackground);
  swap(record.StartInOfflineMode, settings.startInOfflineMode);
  swap(record.RpcList, settings.remoteCallNames);
}

}  // namespace

void AppSettings::Fields(JsonFields& field) {
  field("AppIdRealtime", AppIdRealtime)("AppIdChat", AppIdChat)("AppIdVoice", AppIdVoice);
  field("AppVersion", AppVersion)("UseNameServer", UseNameServer)("FixedRegion", FixedRegion);
  field("Server", Server)("Port", Port)("ProxyServer", ProxyServer)("Protocol", Protocol);
  field("EnableProtocolFallback", EnableProtocolFallback)("AuthMode", AuthMode);
  field("EnableLobbyStatistics", EnableLobbyStatistics)("NetworkLogging", NetworkLogging);
}

// The settings come by value: the swaps empty this copy and leave the caller's as they were.
// Members without a counterpart keep their defaults.
KelvorServerSettingsConfig KelvorServerSettingsConfig::Of(rooms::RoomSettings settings) {
  KelvorServerSettingsConfig record;
  Exchange(record, settings);
  return record;
}

rooms::RoomSettings KelvorServerSettingsConfig::ToSettings() const {
  // A copy, because the swaps would otherwise strip the record, which is const here.
  KelvorServerSettingsConfig record = *this;
  rooms::RoomSettings settings;
  Exchange(record, settings);
  return settings;
}

void KelvorServerSettingsConfig::Fields(JsonFields& field) {
  field("AppSettings", AppSettings)("DevRegion", DevRegion)("PunLogging", PunLogging);
  field("EnableSupportLogger", EnableSupportLogger)("RunInBackground", RunInBackground);
  field("StartInOfflineMode", StartInOfflineMode)("RpcList", RpcList);
  // These three are read and written with the rest but are missing from Exchange, so ToSettings
  // drops them.
  field("DisableAutoOpenWizard", DisableAutoOpenWizard)("ShowSettings", ShowSettings);
  field("DevRegionSetOnce", DevRegionSetOnce);
}

}  // namespace kelvor::ServerConfigSolver
