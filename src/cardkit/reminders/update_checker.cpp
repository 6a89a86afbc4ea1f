/*
 * At start, compares the app's version with the remotely published one and raises the shared event
 * if the published one is newer. Without a published version the app's own is used in its place,
 * which is not newer and raises nothing.
 */
#include "cardkit/reminders/update_checker.h"

#include "platform/engine/core/log.h"
#include "platform/engine/host/application.h"
#include "platform/engine/values/number_text.h"
#include "platform/services/remote_settings.h"

namespace kelvor {
namespace {

struct Listeners : AppState {
  Event<const std::string&> onNewUpdate;
};

// Empty where a piece is not a whole number.
std::vector<int> PiecesOf(std::string_view version) {
  std::vector<int> pieces;
  for (;;) {
    const std::size_t dot = version.find('.');
    const auto piece = ParseNumber<int>(version.substr(0, dot));
    // One bad piece rejects the whole version: "1.2" gives 1 and 2, while "1.x" gives an empty
    // list.
    if (!piece) return {};
    pieces.push_back(*piece);
    if (dot == std::string_view::npos) return pieces;
    version.remove_prefix(dot + 1);
  }
}

}  // namespace

Event<const std::string&>& UpdateChecker::OnNewUpdateAvaiable() { return Use<Listeners>().onNewUpdate; }

bool UpdateChecker::IsNewer(std::string_view remote, std::string_view build) {
  const std::vector<int> published = PiecesOf(remote);
  std::vector<int> own = PiecesOf(build);
  if (published.empty() || own.empty()) {
    Log::Error("Version code parsing error!");
    return false;
  }
  // Missing pieces count as 0 and surplus ones are cut: own "1.2" becomes 1, 2, 0 against "1.2.1"
  // and is older, while own "1.2.3" equals a published "1.2".
  own.resize(published.size());
  // Compares number by number from the left, so 1.10 is newer than 1.9.
  return published > own;
}

void UpdateChecker::OnStart() {
  const std::string& version = Use<Application>().version;
  const RemoteSettings& settings = Use<RemoteSettings>();
  const std::string remote = settings.GetString("game_version", version);
  const bool newer = IsNewer(remote, version);
  Log::Info("NewVersionAvail {} , current version: {}, remote vesrion: {}", newer ? "True" : "False", version,
            remote);
  if (newer) OnNewUpdateAvaiable().Raise(settings.GetString("update_message", version));
}

}  // namespace kelvor
