#include "drivers/local/journals/push_inbox.h"

#include <cerrno>
#include <cstring>
#include <sstream>

#include "drivers/local/courier.h"
#include "drivers/local/remote/json_values.h"
#include "platform/engine/core/log.h"
#include "platform/engine/time/clock.h"
#include "platform/storage/files.h"
#include "platform/storage/saved_files.h"

namespace kelvor {
namespace {

std::optional<PushMessage> ParseMessage(const std::string& line) {
  auto members = ParseValues(line);
  if (!members) return std::nullopt;
  const RemoteValues data = ParseValues((*members)["data"]).value_or(RemoteValues());
  return PushMessage{(*members)["from"], {data.begin(), data.end()}};
}

}  // namespace

void PushInbox::Pump() {
  const double now = Use<Clock>().RealTime();
  if (now < nextLook_) return;
  nextLook_ = now + kSecondsBetweenLooks;
  if (!tokenSent_ && OnTokenReceived.HasListeners()) {
    tokenSent_ = true;
    // Nobody can send to this device, so the token opens nothing.
    Use<Courier>().Post(SharedCallback<>(owner_, [this] { OnTokenReceived.Raise("local"); }));
  }
  if (OnMessageReceived.HasListeners()) DeliverInbox();
}

// The inbox is taken aside before it is read, so that a line added meanwhile goes to a new inbox and waits
// for the next look. What was taken and not yet delivered when the game last stopped is delivered first.
void PushInbox::DeliverInbox() {
  const std::string path = DataFile("push_inbox.jsonl");
  const std::string taken = DataFile("push_inbox.taken.jsonl");
  std::optional<std::string> inbox;
  try {
    if (!FileExists(taken)) {
      if (!FileExists(path)) return;
      if (std::rename(path.c_str(), taken.c_str()) != 0) {
        if (errno != ENOENT) Log::Error("Cannot take {} aside: {}", path, std::strerror(errno));
        return;
      }
    }
    inbox = LoadOrSetAside(taken, [](const std::string& text) { return text; });
    if (!inbox) return;
    RemoveFile(taken);
  } catch (const UnreadableFile& error) {
    // Left for a later look.
    if (!std::exchange(toldUnreadable_, true)) Log::Error(error.what());
    return;
  } catch (const std::runtime_error& error) {
    Log::Error(error.what());
    return;
  }
  toldUnreadable_ = false;
  std::istringstream lines(*inbox);
  for (std::string line; std::getline(lines, line);) {
    auto message = ParseMessage(line);
    if (!message) {
      if (!line.empty()) Log::Warning("A line of {} is not a push message", path);
      continue;
    }
    delivered_.Append("message", [&](JsonFields& field) { field("from", message->from); });
    Use<Courier>().Post(SharedCallback<>(owner_, [this, message] { OnMessageReceived.Raise(*message); }));
  }
}

}  // namespace kelvor
