// Access tokens and session tickets.
#pragma once

#include <string>

namespace kelvor {

// 128 bits from the system, in hexadecimal. Not from the app's generator: its next draw can be worked out
// from an earlier one, such as an account id that other players see.
std::string NewSecret();

}  // namespace kelvor
