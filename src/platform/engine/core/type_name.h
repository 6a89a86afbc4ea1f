// TypeName<T>(): a type's name as the code writes it, for error messages.
#pragma once

#include <string_view>

namespace kelvor {

// Picks the type out of the signature of TypeName<T>, as the compiler spells it.
std::string_view TypeNameInSignature(std::string_view signature);

// T may be incomplete.
template <class T>
std::string_view TypeName() {
  return TypeNameInSignature(__PRETTY_FUNCTION__);
}

}  // namespace kelvor
