// KM3Console: the single-player game's trace. It is switched on.
#pragma once

#include "shell/debug/console.h"

namespace kelvor::KelvorMatch3 {

class KM3Console : public RichConsole<KM3Console, true> {};

}  // namespace kelvor::KelvorMatch3
