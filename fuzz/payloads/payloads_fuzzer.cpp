// The match payloads: what parses must survive being written and read again, and a move that the table calls
// legal must be playable.
#include <cstdlib>

#include "match_protocol/table.h"

namespace {

using namespace kelvor;
using namespace KelvorMatch3MP;

// Each payload type is tried on the same text, one after another, and a type that the text does
// not parse as is skipped.
template <class... Payloads>
void CheckRoundTrips(std::string_view text) {
  const auto check = []<class Payload>(const std::optional<Payload>& payload) {
    if (!payload) return;
    const std::string written = payload->GetSerializedString();
    // The first writing is the yardstick, not the input, which may spell the same payload
    // differently. If the parser refuses what was just written, value() throws, and that ends the
    // run as well.
    if (Parse<Payload>(written).value().GetSerializedString() != written) std::abort();
  };
  (check(Parse<Payloads>(text)), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckRoundTrips<StartTimerData, MoveData, MoveEndData, ToggleData, HaltData, GameEnd>(text);
  if (const auto deal = Parse<Deal>(text)) {
    if (Parse<Deal>(Serialize(*deal)) != deal) std::abort();
    for (const CardRecord& record : *deal) {
      // A record that names no card is passed over.
      if (const auto card = record.ToCard(); card && CardRecord::Of(*card) != record) std::abort();
    }
  }
  Table table(rules::StandardPack(), kMinSeats);
  if (const auto move = Parse<MoveData>(text); move && table.IsLegal(*move)) {
    table.Play(*move);
    // A move that has been played must not be legal a second time.
    if (table.IsLegal(*move)) std::abort();
  }
  return 0;
}
