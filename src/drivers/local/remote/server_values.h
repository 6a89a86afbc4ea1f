// Remote settings and remote configuration, each one JSON object that the game's server hands out.
#pragma once

#include <string>

#include "platform/services/remote_config.h"
#include "platform/services/shared_event.h"

namespace kelvor {

// Fetches as soon as it is made. Where that fails, every key stays absent for the run.
class ServerSettings final : public RemoteSettings, public Tracked {
 public:
  explicit ServerSettings(std::string url);
};

class ServerConfig final : public RemoteConfig, public Tracked {
 public:
  explicit ServerConfig(std::string url) : url_(std::move(url)) {}

  void SetDefaults(RemoteValues defaults, Callback<bool> done) override;
  void Activate(Callback<bool> done) override;
  void Fetch(std::chrono::seconds cacheAge, Callback<FetchOutcome> done) override;
  FetchInfo LastFetch() const override { return lastFetch_; }
  std::string GetString(std::string_view key) const override;

 private:
  void Pump() override { answers_.RunPosted(); }

  std::string url_;
  RemoteValues defaults_, fetched_, active_;
  FetchInfo lastFetch_;
  ActionQueue answers_;
};

}  // namespace kelvor
