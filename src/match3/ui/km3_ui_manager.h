// KM3UIManager: the single-player scene's interface: its four layers, its buttons and the result.
#pragma once

#include "match3/pieces/km3_player.h"
#include "table/ui/table_ui.h"

namespace kelvor::KelvorExtras {
class KelvorGoldStore;
}

namespace kelvor::KelvorMatch3 {

enum class ViewLayer { LOBBY, MATCHMACKING, GAMEPLAY, ASSET_STORE };

class KM3UIManager : public table::TableUI {
 public:
  Ref<Node> lobbyLayer;
  Ref<Node> matchmackingLayer;
  Ref<Node> gameLayer;
  Ref<Node> storeLayer;
  Ref<KelvorExtras::KelvorGoldStore> kelvorGoldStore;
  Ref<Text> lobbyChipCounts;
  Ref<Text> matchmackingChipCounts;
  Ref<Image> lobbyProfilePic;
  Ref<Text> m_UpdateText;
  // Pulses while the chips would not pay for a game.
  Ref<Node> m_LobbySpinButton;
  std::string m_PolicyURL;
  std::string m_AboutURL;

  // Play was chosen. The scene's start chooses it by itself.
  Event<> OnLobbyPlayClick_proxy;

  void EnableLayer(ViewLayer layer);
  // The first of `players` is the player's seat.
  void ShowScore(const Players& players);

  void OnPlayButtonClick();
  void OnStoreButtonClick();
  void OnStoreBackButtonClick();
  void OnPlayAgainClick();
  void GoToMainMenu();
  void ShowExitWindow();
  void OpenPrivacyPolicy();
  void OpenAbout();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void Exit();

  Tween lobbySpinPulse_;
};

// Handlers that a scene may bind, and that do nothing.
class KM3LobyManager : public Component {
 public:
  void OnPlayButtonClick() {}
  void OnRateUsButtonClick() {}
  void OnSettingsButtonClick() {}
};

}  // namespace kelvor::KelvorMatch3
