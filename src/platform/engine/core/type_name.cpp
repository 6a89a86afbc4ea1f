/*
 * Cuts a type's name out of a compiler-made signature, and returns the whole signature where the
 * mark is missing.
 */
#include "platform/engine/core/type_name.h"

namespace kelvor {

// "... TypeName() [with T = X; ...]" or "... TypeName() [T = X]".
std::string_view TypeNameInSignature(std::string_view signature) {
  constexpr std::string_view kMark = "T = ";
  const std::size_t mark = signature.find(kMark);
  if (mark == std::string_view::npos) return signature;
  const std::size_t start = mark + kMark.size();
  std::size_t end = signature.find(';', start);
  // Searched from the back, so that "[T = int [3]]" gives "int [3]".
  if (end == std::string_view::npos) end = signature.rfind(']');
  if (end == std::string_view::npos || end < start) return signature.substr(start);
  return signature.substr(start, end - start);
}

}  // namespace kelvor
