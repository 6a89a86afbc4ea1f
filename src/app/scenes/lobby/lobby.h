// The lobby's share of the scenes.
#pragma once

namespace kelvor {
class Node;
}

namespace kelvor::scenes {

// For the persistent scene, as the games reach for these too: identity, chips, profile and the windows below.
void AddPlayerAccount(Node& root);
// For the persistent scene: the profile that a backend sign-in fills, and its toast.
void AddBackendProfile(Node& root);
// For the lobby scene.
void AddMainMenu(Node& root);
// Stretches `node`, a child of a safe area, over the place where the lobby shows its logo. The loading
// screens show theirs there too, so that the logo keeps its place and size when they cover the lobby or
// uncover it.
Node& InLobbyLogoPlace(Node& node);

// The windows, and their order on the pop-up layer.
enum LobbyWindowOrder { kEditorOrder = 5, kWindowOrder = 10, kLoginOrder = 30, kRewardOrder = 40 };
void AddLoginPanel(Node& root);
void AddStore(Node& root);
void AddRewardWheel(Node& root);
void AddScoreCard(Node& root);
void AddRewardPopup(Node& root);
// It grows out of `editButton`.
void AddProfileEditor(Node& root, Node& editButton);

}  // namespace kelvor::scenes
