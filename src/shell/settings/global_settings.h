// GlobalSettings: the player's sound and vibration switches, kept across runs.
#pragma once

#include <string_view>

#include "platform/engine/core/service.h"

namespace kelvor {

class JsonFields;

// A member missing from a saved file reads as off; a first run turns all three on.
struct GlobalSettingsData {
  bool MusicOn = false;  // gates every sound
  bool SFXOn = false;
  bool VibrationOn = false;

  void Fields(JsonFields& field);
};

class GlobalSettings : public AppState {
 public:
  static constexpr std::string_view GLOBAL_SETTINGS_DANA_NAME = "GlobalSettingsData";

  // Made on first use, for the running app.
  static GlobalSettings* instance();
  GlobalSettings();

  GlobalSettingsData globalSettingsData;
  GlobalSettingsData& globalSettingsDataObject() { return globalSettingsData; }

  void ToggleMusic() { Toggle(globalSettingsData.MusicOn); }
  void ToggleSFX() { Toggle(globalSettingsData.SFXOn); }
  void ToggleVibration() { Toggle(globalSettingsData.VibrationOn); }
  void saveGlobalSettings() const;

 private:
  void Toggle(bool& value);
};

}  // namespace kelvor
