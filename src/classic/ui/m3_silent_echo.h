// M3SilentEcho: the classic game's sounds, which are those of every table.
#pragma once

#include "table/ui/cues.h"

namespace kelvor::Match3 {

class M3SilentEcho : public Component, public table::Cues {};

}  // namespace kelvor::Match3
