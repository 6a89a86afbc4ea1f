#include "lobby/identity/login_info.h"

#include "platform/storage/json_record.h"
#include "platform/ui/text/utf8.h"

namespace kelvor::IdentityAndSocial {
namespace {

constexpr int kMostNameUnits = 24;

struct GraphUser {
  std::string id;
  std::string name;
  void Fields(JsonFields& field) { field("id", id)("name", name); }
};

struct GraphUserPicture {
  struct Data {
    std::string url;
    void Fields(JsonFields& field) { field("url", url); }
  };
  struct Entry {
    Data data;
    void Fields(JsonFields& field) { field("data", data); }
  };
  Entry picture;
  void Fields(JsonFields& field) { field("picture", picture); }
};

template <class Record>
std::optional<Record> TryRead(std::string_view json) {
  try {
    return FromJson<Record>(json);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// One for every code point, and a second for those of four bytes.
int Utf16Units(std::string_view text) {
  int units = 0;
  for (const unsigned char byte : text) units += ((byte & 0xc0) != 0x80) + (byte >= 0xf0);
  return units;
}

std::string CutName(std::string_view name) {
  std::size_t size = 0;
  while (size < name.size()) {
    const std::size_t longer = size + utf8::FirstCharacterSize(name.substr(size));
    if (Utf16Units(name.substr(0, longer)) > kMostNameUnits) break;
    size = longer;
  }
  return std::string(name.substr(0, size));
}

}  // namespace

std::optional<LoginInfo> ReadGraphIdentity(std::string_view json) {
  const auto user = TryRead<GraphUser>(json);
  if (!user) return std::nullopt;
  const auto picture = TryRead<GraphUserPicture>(json).value_or(GraphUserPicture{}).picture;
  return LoginInfo{.profilePicUrl = picture.data.url, .ID = user->id, .name = CutName(user->name)};
}

}  // namespace kelvor::IdentityAndSocial
