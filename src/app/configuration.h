// Configuration: the deployment values that --config can set. Scenes read it as Use<Configuration>().
#pragma once

#include <string>

namespace kelvor {

class JsonFields;

// Every value has a working default. An address that begins with "/" is one on the game's server.
struct Configuration {
  // Full logs, the on-screen debug log and test advertisement units.
  bool development = false;

  std::string aboutUrl = "https://example.org/kelvor";
  std::string privacyUrl = "https://example.org/kelvor/privacy";
  std::string botPicturesUrl = "/bots";
  std::string bootProbeUrl = "/health";
  std::string internetProbeUrl = "/probe";
  std::string lobbyProbeUrl = "/probe";

  // HOST:PORT of the game's server. The program sets it; it is no member of the file.
  std::string server;

  std::string Resolve(const std::string& address) const;
  void Fields(JsonFields& field);
};

// Throws std::runtime_error with one line that says what is wrong.
Configuration ReadConfiguration(const std::string& path);

}  // namespace kelvor
