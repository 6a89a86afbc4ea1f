/*
 * Maps the configuration to the members of its JSON file, reads that file and completes addresses
 * that lie on the game's server. A Fields method names each member once, and FromJson works from
 * that list.
 */
#include "app/configuration.h"

#include "platform/storage/files.h"
#include "platform/storage/json_record.h"

namespace kelvor {

void Configuration::AdUnits::Fields(JsonFields& field) {
  field("banner", banner)("interstitial", interstitial)("rewarded", rewarded);
}

// A new value needs a line here, or the file cannot set it. `server` is left out on purpose, as
// the command line supplies it.
void Configuration::Fields(JsonFields& field) {
  field("developmentRoomServer", developmentRoomServer)("releaseRoomServer", releaseRoomServer);
  field("development", development);
  field("featuresUrl", featuresUrl);
  field("remoteSettingsUrl", remoteSettingsUrl);
  field("remoteConfigUrl", remoteConfigUrl);
  field("facesUrl", facesUrl);
  field("portraitsUrl", portraitsUrl);
  field("storeLink", storeLink);
  field("feedbackLink", feedbackLink);
  field("kitAdUnits", kitAdUnits);
  field("hubAdUnits", hubAdUnits);
  field("mediationAppKey", mediationAppKey);
  field("aboutUrl", aboutUrl);
  field("privacyUrl", privacyUrl);
  field("botPicturesUrl", botPicturesUrl);
  field("bootProbeUrl", bootProbeUrl);
  field("internetProbeUrl", internetProbeUrl);
  field("lobbyProbeUrl", lobbyProbeUrl);
}

std::string Configuration::Resolve(const std::string& address) const {
  return address.starts_with('/') ? "http://" + server + address : address;
}

Configuration ReadConfiguration(const std::string& path) {
  const std::optional<std::string> text = ReadGivenFile(path);
  if (!text) throw std::runtime_error("The configuration file " + path + " does not exist");
  try {
    return FromJson<Configuration>(*text);
  } catch (const JsonError& error) {
    // Adds the path, which the parser's own message cannot know.
    throw std::runtime_error("The configuration file " + path + " cannot be used: " + error.what());
  }
}

}  // namespace kelvor
