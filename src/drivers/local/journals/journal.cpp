/*
 * Writes events as JSON, one object to a line, each starting with its time and name. Both Append
 * forms end in WriteLine, the one for analytics by wrapping its parameters as details for the
 * other.
 */
#include "drivers/local/journals/journal.h"

#include "platform/engine/core/log.h"
#include "platform/engine/values/date_text.h"
#include "platform/engine/values/random.h"
#include "platform/storage/files.h"
#include "platform/storage/saved_files.h"

namespace kelvor {
namespace {

// A record whose members are only known at run time.
struct Members {
  JsonFields::Walk list;
  void Fields(JsonFields& field) { list(field); }
};

}  // namespace

Journal::Journal(std::string_view fileName) : path_(DataFile(fileName)) {}

void Journal::Append(std::string event, const JsonFields::Walk& details) {
  std::string time = FormatDate(Use<Clock>().Now());
  WriteLine(ToJson(Members{[&](JsonFields& field) {
    field("time", time)("event", event);
    // Empty for an event that has nothing to add, such as "cancel_all".
    if (details) details(field);
  }}));
}

void Journal::Append(std::string event, EventParameters parameters, std::string user) {
  // Reads `parameters` by reference, which holds because the line is built before Append returns.
  Members values{[&](JsonFields& field) {
    for (EventParameter& parameter : parameters) field(parameter.name.c_str(), parameter.value);
  }};
  Append(std::move(event), [&](JsonFields& field) { field("parameters", values)("user", user); });
}

void Journal::WriteLine(const std::string& line) { Use<SavedFiles>().Append(path_, line + "\n", kMostBytes); }

// Padded with zeros to 16 hexadecimal digits: 255 becomes "00000000000000ff".
std::string RandomId() { return fmt::format("{:016x}", Use<Random>().Next()); }

}  // namespace kelvor
