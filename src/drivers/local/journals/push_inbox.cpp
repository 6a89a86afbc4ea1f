#include "drivers/local/journals/push_inbox.h"

#include <algorithm>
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

PushInbox::~PushInbox() {
  // What came to the taken inbox after its last look goes back to the inbox, for the next run to deliver.
  if (takenRead_ == 0) return;
  try {
    const std::optional<std::string> content = ReadFile(taken_);
    if (content && content->size() > takenRead_)
      AppendToJournal(inbox_, std::string_view(*content).substr(takenRead_), kMostFileBytes);
    RemoveFile(taken_);
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

// The inbox is taken aside before it is read, so that a line added meanwhile goes to a new inbox and waits
// for the next look. A program that opened the inbox just before it was taken adds its line to the taken file
// instead, so that is kept until the next look, which delivers what came after what was read, and only then
// removed. A taken file that the last run left is delivered whole.
void PushInbox::DeliverInbox() {
  inbox_ = DataFile("push_inbox.jsonl");
  taken_ = DataFile("push_inbox.taken.jsonl");
  try {
    if (FileExists(taken_)) {
      const std::optional<std::string> content =
          LoadOrSetAside(taken_, [](const std::string& text) { return text; });
      if (!content) return;
      RemoveFile(taken_);
      Deliver(std::string_view(*content).substr(std::min(std::exchange(takenRead_, 0), content->size())));
    }
    if (!FileExists(inbox_)) return;
    if (std::rename(inbox_.c_str(), taken_.c_str()) != 0) {
      if (errno != ENOENT) Log::Error("Cannot take {} aside: {}", inbox_, std::strerror(errno));
      return;
    }
    const std::optional<std::string> content =
        LoadOrSetAside(taken_, [](const std::string& text) { return text; });
    if (!content) return;
    takenRead_ = content->size();
    Deliver(*content);
  } catch (const UnreadableFile& error) {
    // Left for a later look.
    if (!std::exchange(toldUnreadable_, true)) Log::Error(error.what());
    return;
  } catch (const std::runtime_error& error) {
    Log::Error(error.what());
    return;
  }
  toldUnreadable_ = false;
}

void PushInbox::Deliver(std::string_view lines) {
  std::istringstream reader{std::string(lines)};
  for (std::string line; std::getline(reader, line);) {
    auto message = ParseMessage(line);
    if (!message) {
      if (!line.empty()) Log::Warning("A line of {} is not a push message", inbox_);
      continue;
    }
    delivered_.Append("message", [&](JsonFields& field) { field("from", message->from); });
    Use<Courier>().Post(SharedCallback<>(owner_, [this, message] { OnMessageReceived.Raise(*message); }));
  }
}

}  // namespace kelvor
