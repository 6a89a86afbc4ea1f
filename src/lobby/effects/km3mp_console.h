// KM3MPConsole: the trace of the store and the wheel. It is switched off.
#pragma once

#include "shell/debug/console.h"

namespace kelvor::Utils {

class KM3MPConsole : public RichConsole<KM3MPConsole, false> {};

}  // namespace kelvor::Utils
