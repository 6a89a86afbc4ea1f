// A box on the desktop for a player who started the game without a console.
#pragma once

#include <string>

namespace kelvor {

// Shows the line with an OK button and waits until the player closes the box. Does nothing where there is
// no display.
void ShowFailureBox(const std::string& line);
// Shows the line with the buttons "Try again" (the Return key) and "Quit without saving" (Escape), and
// answers whether the player would try again. False where there is no display.
bool AskToTryAgain(const std::string& line);

}  // namespace kelvor
