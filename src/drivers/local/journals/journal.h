// A bounded JSON-lines file in the data folder: when it is full it becomes "NAME.1" and a new one begins.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/services/analytics_service.h"
#include "platform/storage/json_record.h"

namespace kelvor {

class Journal {
 public:
  static constexpr std::size_t kMostBytes = 256 << 10;

  explicit Journal(std::string_view fileName);

  // One object: "time", "event" and the members that `details` lists, written by the saved files' writer. A
  // failure is logged, once.
  void Append(std::string event, const JsonFields::Walk& details = {});
  void Append(std::string event, EventParameters parameters, std::string user);

 private:
  void WriteLine(const std::string& line);

  std::string path_;
};

// Sixteen random hexadecimal digits.
std::string RandomId();

}  // namespace kelvor
