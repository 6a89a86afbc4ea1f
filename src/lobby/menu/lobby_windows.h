// The lobby's windows over the main menu: the settings, the reward wheel, the store and the profile editor.
// Most of them live in the persistent scene, but they belong to the lobby and go with it.
#pragma once

namespace kelvor::LobbyWindows {

// Closes the topmost window that is open, as its own close button does, and only that one. False when none
// is open.
bool CloseTopmost();
// For a lobby that gives way to another scene, under the loading screen: every window that lives on beside it
// is hidden at once.
void ShutAll();

}  // namespace kelvor::LobbyWindows
