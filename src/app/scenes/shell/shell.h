// The shell's share of the persistent scene.
#pragma once

namespace kelvor {
class Node;
}

namespace kelvor::scenes {

// The log filter, the game manager with its scene loader, sound, vibration and the internet flag.
void AddShellManagers(Node& root);
// The loading screen, the toast and the debug log.
void AddShellOverlays(Node& root);
// The settings window and the yes/no dialog.
void AddDialogs(Node& root);
// What takes the app to the lobby. It starts last.
void AddBoot(Node& root);

}  // namespace kelvor::scenes
