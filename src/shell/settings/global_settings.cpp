/*
 * Reads the switches once, when the settings object is made, and writes all of them back after
 * each toggle.
 */
#include "shell/settings/global_settings.h"

#include "platform/engine/core/service.h"
#include "shell/settings/player_settings.h"

namespace kelvor {

using MORLAK_KIT::PlayerSettings;

void GlobalSettingsData::Fields(JsonFields& field) {
  // These strings are the keys in the saved file: after a rename, an older file would read as off
  // for that switch.
  field("MusicOn", MusicOn)("SFXOn", SFXOn)("VibrationOn", VibrationOn);
}

GlobalSettings* GlobalSettings::instance() { return &Use<GlobalSettings>(); }

GlobalSettings::GlobalSettings() {
  const auto saved = PlayerSettings::LoadOrSetAside<GlobalSettingsData>(GLOBAL_SETTINGS_DANA_NAME);
  globalSettingsData = saved.value_or(GlobalSettingsData{true, true, true});
  // Defaults are written at once, so the next run finds a record.
  if (!saved) saveGlobalSettings();
}

void GlobalSettings::saveGlobalSettings() const {
  PlayerSettings::Save(GLOBAL_SETTINGS_DANA_NAME, globalSettingsData);
}

void GlobalSettings::Toggle(bool& value) {
  value = !value;
  saveGlobalSettings();
}

}  // namespace kelvor
