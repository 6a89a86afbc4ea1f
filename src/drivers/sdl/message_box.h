// A box on the desktop for a player who started the game without a console.
#pragma once

#include <string>

namespace kelvor {

// Shows the line with an OK button and waits until the player closes the box. Does nothing where there is
// no display.
void ShowFailureBox(const std::string& line);

}  // namespace kelvor
