// The shipped scenes: their names, and the functions that build them.
#pragma once

namespace kelvor {
class Node;
}

namespace kelvor::scenes {

inline constexpr const char* kPersistent = "persistent_scene";
void BuildPersistentScene(Node& root);

inline constexpr const char* kLobby = "lobby_scene";
void BuildLobbyScene(Node& root);

inline constexpr const char* kMatchmaking = "matchmaking_scene";
void BuildMatchmakingScene(Node& root);
// For the persistent scene: where the room client finds its server.
void AddServerSettings(Node& root);

inline constexpr const char* kSinglePlayer = "match3_game_scene";
void BuildSinglePlayerScene(Node& root);

inline constexpr const char* kOnline = "online_game_scene";

inline constexpr const char* kClassic = "classic_game_scene";
void BuildClassicScene(Node& root);

}  // namespace kelvor::scenes
