// The content of one game's file in the kit's data store. The names are part of the file.
#pragma once

#include <optional>
#include <string>

#include "platform/storage/nrbf/nrbf.h"

namespace kelvor::DurvKit::GameManagementSystem {

struct GameData {
  static constexpr nrbf::ClassName kClass{"DurvKit.GameManagementSystem.GameData", "DurvKit.Runtime"};

  nrbf::Entries<std::string, int> IntegerData;
  nrbf::Entries<std::string, float> FloatData;
  nrbf::Entries<std::string, std::optional<std::string>> StringData;
  nrbf::Entries<std::string, bool> BoolenData;

  void Fields(auto& field) {
    field("IntegerData", IntegerData)("FloatData", FloatData)("StringData", StringData);
    field("BoolenData", BoolenData);
  }
  bool operator==(const GameData&) const = default;
};

}  // namespace kelvor::DurvKit::GameManagementSystem
