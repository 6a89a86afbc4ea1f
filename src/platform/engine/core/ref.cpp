#include "platform/engine/core/ref.h"

#include <stdexcept>

namespace kelvor {

void Tracked::Life::Release() {
  if (--holders == 0) delete this;
}

void ThrowDeadRef() { throw std::logic_error("Used a reference that is unset or whose target is gone"); }

}  // namespace kelvor
