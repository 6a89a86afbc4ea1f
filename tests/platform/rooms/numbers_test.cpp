#include <gmock/gmock.h>

#include "platform/rooms/wire/strict_json.h"

namespace kelvor::rooms::json {
namespace {

// A number is read when a double can hold it, however it is written: its size is told by where its first
// digit that is not zero stands, and by its exponent.
TEST(Numbers, AreReadWhenADoubleCanHoldThem) {
  const std::string zeros(400, '0');
  for (const auto& [number, read] : std::vector<std::pair<std::string, bool>>{
           {"1.5", true},
           {"-0.0e0", true},
           {"0e99999999999999999999", true},
           {"0." + zeros + "e400", true},
           {"1" + std::string(307, '0') + ".5", true},
           {"1" + std::string(308, '0'), true},
           {"2" + std::string(308, '0'), false},
           {"1.7976931348623157e308", true},
           {"-1.7976931348623157E+308", true},
           {"1.7976931348623159e308", false},
           {"17976931348623157e292", true},
           {"0.00017976931348623159e312", false},
           {"1e309", false},
           {"1e400", false},
           {"0." + zeros + "1e710", false},
           {"1" + zeros + "e-100", true},
           {"1" + zeros + "e-91", false},
           {"1e99999999999999999999", false},
           // One too small for a double is zero.
           {"1e-400", true},
           {"4.9e-324", true},
           {"1e-99999999999999999999", true},
       }) {
    SCOPED_TRACE(number);
    Reader in(number, kMaxDepth);
    EXPECT_EQ(in.Skip() && in.AtEnd(), read);
  }
}

}  // namespace
}  // namespace kelvor::rooms::json
