// Configuration: the deployment values that --config can set. Scenes read it as Use<Configuration>().
#pragma once

#include <optional>
#include <string>

namespace kelvor {

class JsonFields;

// Every value has a working default. An address that begins with "/" is one on the game's server.
struct Configuration {
  // A manager keeps its own id for a unit that is left out.
  struct AdUnits {
    std::optional<std::string> banner, interstitial, rewarded;
    void Fields(JsonFields& field);
  };

  // Full logs, the on-screen debug log and test advertisement units.
  bool development = false;

  std::string aboutUrl = "https://example.org/kelvor";
  std::string privacyUrl = "https://example.org/kelvor/privacy";
  std::string botPicturesUrl = "/bots";
  std::string bootProbeUrl = "/health";
  std::string internetProbeUrl = "/probe";
  // Not "/probe" as well: sharing a connection, one of the two would wait 2 s for its first answer, and a
  // quick login would be told that there is no internet.
  std::string lobbyProbeUrl = "/health";

  std::string featuresUrl = "/features.json";
  std::string remoteSettingsUrl = "/settings.json";
  std::string remoteConfigUrl = "/config.json";
  // Followed by an account's id and ".png".
  std::string facesUrl = "/faces/";
  // Followed by the name of a portrait that players choose, such as "female_3", and ".png".
  std::string portraitsUrl = "/avatars/";
  // Where a rating of four stars or more leads, and where a lower one.
  std::string storeLink = "https://example.org/kelvor";
  std::string feedbackLink = "https://example.org/kelvor/feedback";
  AdUnits kitAdUnits;
  AdUnits hubAdUnits;
  std::string mediationAppKey;

  // Where rooms are, in a development build and in any other. Empty: on the game's server.
  std::string developmentRoomServer;
  std::string releaseRoomServer;

  // HOST:PORT of the game's server. The program sets it; it is no member of the file.
  std::string server;

  std::string Resolve(const std::string& address) const;
  void Fields(JsonFields& field);
};

// Throws std::runtime_error with one line that says what is wrong.
Configuration ReadConfiguration(const std::string& path);

}  // namespace kelvor
