// The game-state handler: follows the game manager with the kit's banner, interstitials and game-scene clock,
// and is where game code reports its starts and ends.
#pragma once

#include <string>

#include "platform/engine/scene/component.h"
#include "platform/services/ad_network.h"
#include "shell/analytics/analytics_events.h"
#include "shell/game/game_manager.h"

namespace kelvor::DurvKit::Analytics {

// The game manager and the kit's advertising manager must have woken before it starts.
class SystemAnalyticsHandler final : public Component {
 public:
  using Game = GameManagementSystem::Game;
  using GameModes = AnalyticsEventsExtras::GameModes;
  using ButtonNames = AnalyticsEventsExtras::ButtonNames;

  struct GameData {
    std::string name;  // the analytics prefix
    std::string id;
  };

  static Event<>& OnStateChange();
  // The game's id and the player's place; raised by OnGameComplete for a negative level.
  static Event<const std::string&, int>& UpdateLeaderboard();

  // Without a current game these three only log an error. A negative level means none.
  static void OnGameStarted(GameModes gameMode, int levelNum);
  static void OnGameComplete(int userPos, GameModes gameMode, int levelNum);
  static void OnLeadComplete();
  static void OnButtonPress(ButtonNames btn, int value);

  static int NumberOfUniqueGamesCompleted();
  static GameModes GetModes(int playerCount);
  // Two empty texts where there is none.
  static GameData GetCurrentGame();
  // Counts one completion toward the game's interstitial rule.
  static void JustifyInteristitialAd(const Game& game);

  void OnGameStateChanged(const GameManagementSystem::GameLifeCycleEventArgs& e);

  // These run on the advertising network's thread.
  void OnBannerAdLoaded(const AdEvent&);
  void OnBannerAdOpened(const AdEvent&);
  void OnInterstitialAdLoaded(const AdEvent&);
  void OnInterstitialAdOpened(const AdEvent&);
  void OnRewardedAdLoaded(const AdEvent&);
  void OnRewardedAdOpened(const AdEvent&);
  void OnRewardEarned(const AdEvent&);

 private:
  void OnStart() override;
  void OnUpdate() override { adReports_.RunPosted(); }
  void OnDestroy() override { adListener_.EndCallbacks(); }

  static void JustifyBannerAd(const Game& game);
  static std::string GetModeName(GameModes gameMode);
  // The current game belongs to the main thread, so the report waits for the next update.
  void ReportAd(const char* what, const char* kind);

  ActionQueue adReports_;
  SharedOwner adListener_;
};

}  // namespace kelvor::DurvKit::Analytics
