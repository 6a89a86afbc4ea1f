/*
 * Turns the social graph's answer into a LoginInfo and fetches the portrait behind its address.
 * Names stay in UTF-8 but are measured in UTF-16 units and cut between characters.
 */
#include "lobby/identity/login_info.h"

#include "platform/engine/core/log.h"
#include "platform/services/picture_download.h"
#include "platform/services/social_network.h"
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

// One for every code point, and a second for those of four bytes.
int Utf16Units(std::string_view text) {
  int units = 0;
  // Continuation bytes add nothing: for f0 9f 98 80 the first byte counts 2 and the other three 0.
  for (const unsigned char byte : text) units += ((byte & 0xc0) != 0x80) + (byte >= 0xf0);
  return units;
}

std::string CutName(std::string_view name) {
  std::size_t size = 0;
  while (size < name.size()) {
    const std::size_t longer = size + utf8::FirstCharacterSize(name.substr(size));
    // After 23 units a four-byte character would make 25, so it is left out whole and the name
    // ends at 23.
    if (Utf16Units(name.substr(0, longer)) > kMostNameUnits) break;
    size = longer;
  }
  return std::string(name.substr(0, size));
}

}  // namespace

std::optional<LoginInfo> ReadGraphIdentity(const GraphResult& answer) {
  const auto user = answer.error.empty() ? TryFromJson<GraphUser>(answer.json) : std::nullopt;
  if (!user) return std::nullopt;
  // Parsed apart from the id and name, so that a malformed picture entry costs the address and not
  // the whole identity.
  const auto picture = TryFromJson<GraphUserPicture>(answer.json).value_or(GraphUserPicture{}).picture;
  return LoginInfo{.profilePicUrl = picture.data.url, .ID = user->id, .name = CutName(user->name)};
}

// The address is taken by value because the routine may outlive the caller's string. The picture
// is a reference, so the caller must keep it alive until the routine ends.
Routine DownloadPortrait(std::string address, DownloadedPicture& picture) {
  if (address.empty()) co_return;
  const Lifetime waiting;
  picture = co_await Answer<DownloadedPicture>([&](auto done) { DownloadPicture(address, {waiting, done}); });
  if (picture.isNetworkError) {
    Log::Info("Error while fetching image from {}", address);
    Log::Info(picture.error);
  }
}

}  // namespace kelvor::IdentityAndSocial
