// KM3MPConsole: the online match's trace. It is switched off.
#pragma once

#include "shell/debug/console.h"

namespace kelvor::KelvorMatch3MP {

class KM3MPConsole : public RichConsole<KM3MPConsole, false> {};

}  // namespace kelvor::KelvorMatch3MP
