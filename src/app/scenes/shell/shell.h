// The shell's share of the persistent scene.
#pragma once

#include <string>

namespace kelvor {
class Image;
class Node;
class Slider;
class Text;
}  // namespace kelvor

namespace kelvor::scenes {

// The log filter, the game manager with its scene loader, sound, vibration and the internet flag.
void AddShellManagers(Node& root);
// The loading screen, the toast and the debug log.
void AddShellOverlays(Node& root);
// The settings window and the yes/no dialog.
void AddDialogs(Node& root);
// What takes the app to the lobby. It starts last.
void AddBoot(Node& root);

// The look of both loading screens, in `layer`: an inactive backdrop, "loading screen", that covers the
// canvas and keeps the pointer and the back key from the scenes, and over it the logo, where the lobby shows
// its own and as large, the progress bar and the line of text. Those three show only while the backdrop is
// opaque, so that nothing of the scenes that it covers or uncovers is ever seen through them. While
// `standIn`, a logo backdrop under the layer, shows, they show with the backdrop's own fade.
struct LoadingCover {
  Image& backdrop;
  Slider& bar;
  Text& text;
};
LoadingCover AddLoadingCover(Node& layer, Node* standIn = nullptr);
// The backdrop with the logo alone, for what stands in for a loading screen.
Node& AddLogoBackdrop(Node& parent, std::string name);

}  // namespace kelvor::scenes
