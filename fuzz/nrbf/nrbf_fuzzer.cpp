// Any bytes either read as a record or give an nrbf::Error, and what was read can be written and read again.
#include <cstdlib>

#include "platform/storage/nrbf/match_record.h"
#include "shell/data_store/game_data.h"
#include "shell/features/cached_records.h"

namespace {

using namespace kelvor;

template <class T>
void ReadAs(std::string_view bytes) {
  static const nrbf::Subtypes subtypes = nrbf::WithCards();
  T record;
  try {
    record = nrbf::Read<T>(bytes, subtypes);
  } catch (const nrbf::Error&) {
    return;
  }
  const std::string written = nrbf::Write(record, subtypes);
  if (nrbf::Write(nrbf::Read<T>(written, subtypes), subtypes) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAs<StandaloneFeatrues::AppUpdateData>(bytes);
  ReadAs<DurvKit::GameManagementSystem::GameData>(bytes);
  ReadAs<nrbf::MatchRecord>(bytes);
  return 0;
}
