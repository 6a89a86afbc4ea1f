// KM3MPDeck: a pack on this device. A match against the server has no use for one.
#pragma once

#include "online/km3mp_console.h"
#include "table/cards/draw_deck.h"

namespace kelvor::KelvorMatch3MP {

class KM3MPDeck : public table::DrawDeck {
  void Trace(const std::string& operation) const override { KM3MPConsole::Out("KM3Deck", operation); }
};

}  // namespace kelvor::KelvorMatch3MP
