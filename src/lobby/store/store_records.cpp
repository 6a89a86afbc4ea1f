/*
 * Names the fields under which store items are recorded, and recovers bare states from text that
 * no longer reads as a record.
 */
#include "lobby/store/store_records.h"

#include "platform/storage/json_record.h"

namespace kelvor::KelvorExtras {
namespace {

// A missing picture is written as an empty name. The name passes through a local string, so the
// Sprite itself stays unchanged.
void PictureField(JsonFields& field, const char* member, const Sprite& picture) {
  std::string name = picture ? picture->name : "";
  field(member, name);
}

}  // namespace

std::string_view NameOf(StoreContentState state) {
  constexpr std::string_view kNames[] = {"SELECTED", "NOT_SELECTED", "LOCKED", "COMMING_SOON"};
  // A negative state becomes a huge index here and so fails the same range check as one that is
  // too large.
  const auto index = static_cast<std::size_t>(state);
  return index < std::size(kNames) ? kNames[index] : "";
}

void StoreContentData::Fields(JsonFields& field) {
  PictureField(field, "ContentVisual", ContentVisual);
  field("ContentState", ContentState)("Caption", Caption);
}

void BGContentPair::Fields(JsonFields& field) {
  PictureField(field, "bgContentIcon", bgContentIcon);
  field("storeContentData", storeContentData);
}

// Takes the one character after each member name: `"ContentState":2` gives 2, which is LOCKED. A
// character other than 0 to 3 gives a nameless state, which still holds its place so that later
// states keep their index. Text that breaks off right after the colon adds nothing.
std::vector<StoreContentState> SalvageStates(std::string_view text) {
  constexpr std::string_view kMember = "\"ContentState\":";
  std::vector<StoreContentState> states;
  for (auto at = text.find(kMember); at != std::string_view::npos; at = text.find(kMember)) {
    text.remove_prefix(at + kMember.size());
    if (!text.empty()) states.push_back(static_cast<StoreContentState>(text.front() - '0'));
  }
  return states;
}

}  // namespace kelvor::KelvorExtras
