/*
 * Turns game-state changes, game reports and advertising callbacks into banner and interstitial
 * actions and calls to GameAnalytics. OnStart subscribes to the game manager and the advertising
 * manager; state changes are handled at once, while advertising callbacks are queued and run in
 * OnUpdate. The started and completed games and the interstitial count live in the app-wide
 * HandlerState, so the static operations work without a handler at hand. Reports pass through the
 * filter in GameAnalytics::LogEvents, which decides by the counter whether an event goes out.
 */
#include "shell/analytics/system_analytics_handler.h"

#include <set>
#include <stdexcept>

#include "platform/engine/core/log.h"
#include "platform/engine/time/clock.h"
#include "shell/ads/kit_ad_manager.h"
#include "shell/analytics/game_analytics.h"

namespace kelvor::DurvKit::Analytics {
namespace {

using AdsSystem::AdManager;
using GameManagementSystem::Game;
using GameManagementSystem::GameLifeCycleEventArgs;
using GameManagementSystem::GameManager;
using Counter = AnalyticsEventsCounter;
using Extras = AnalyticsEventsExtras;

constexpr int kLobbyFrameRate = 300;

struct HandlerState : AppState {
  Event<> OnStateChange;
  Event<const std::string&, int> UpdateLeaderboard;
  // Both lists get one entry for each report, so a game played twice appears twice.
  std::vector<const Game*> GamesStarted;
  std::vector<const Game*> GamesCompleted;
  bool OneClickGamePlayMode = false;
  // Completions counted since the last interstitial, or since a game was opened or quit.
  int InteristitialAdCounter = 0;
};

const Game* CurrentGame() {
  return GameManager::instance() ? GameManager::instance()->CurrentGame() : nullptr;
}

const Game* RequireCurrentGame() {
  const Game* game = CurrentGame();
  if (!game) Log::Error("Current Game is null !!! >>>>");
  return game;
}

// LogEvents reads a level from text, so an empty one stands for no level and goes out as -1.
std::string TextUnlessNegative(int number) { return number < 0 ? "" : std::to_string(number); }

}  // namespace

Event<>& SystemAnalyticsHandler::OnStateChange() { return Use<HandlerState>().OnStateChange; }

Event<const std::string&, int>& SystemAnalyticsHandler::UpdateLeaderboard() {
  return Use<HandlerState>().UpdateLeaderboard;
}

void SystemAnalyticsHandler::OnStart() {
  GameManager::instance()->OnGameStateChanged.Add(
      this, [this](GameManager&, const GameLifeCycleEventArgs& e) { OnGameStateChanged(e); });
  AdManager& ads = *AdManager::instance();
  // These callbacks come on another thread, so they hang on adListener_, which OnDestroy ends,
  // rather than on the component itself as the game manager's does.
  const auto listen = [this](AdEvents& event, auto handler) {
    event.Add(adListener_, std::bind_front(handler, this));
  };
  listen(ads.OnBannerAdLoaded, &SystemAnalyticsHandler::OnBannerAdLoaded);
  listen(ads.OnInterstitialAdLoaded, &SystemAnalyticsHandler::OnInterstitialAdLoaded);
  listen(ads.OnInterstitialAdOpening, &SystemAnalyticsHandler::OnInterstitialAdOpened);
  listen(ads.OnRewardedAdLoaded, &SystemAnalyticsHandler::OnRewardedAdLoaded);
  listen(ads.OnRewardedAdOpening, &SystemAnalyticsHandler::OnRewardedAdOpened);
  listen(ads.OnRewardedAdUserEarnedReward, &SystemAnalyticsHandler::OnRewardEarned);
}

// Does the work of the new state first and raises OnStateChange last, so its listeners find the
// banner, counter and scene clock already updated. An unknown command throws before the event is
// raised.
void SystemAnalyticsHandler::OnGameStateChanged(const GameLifeCycleEventArgs& e) {
  using enum GameManagementSystem::StateChangeCommand;
  AdManager& ads = *AdManager::instance();
  const std::string prefix = e.Game ? e.Game->AnalyticsPrefix() : "";
  switch (e.StateChangeCommand) {
    case PREREQUISITE:
      Log::Info("App Open");
      break;
    case IN_LOBBY:
      Log::Info("Calculate session time");
      // Closes the clock of the game just left. The call is repeated in later states without harm,
      // because the first one clears the pending game.
      GameAnalytics::CalculateAndSendStreamTime();
      ads.HideBannerAd();
      ads.ResetInteristitial();
      Use<Screen>().targetFrameRate = kLobbyFrameRate;
      Log::Info("In lobby, lobby name {}", e.Lobby ? e.Lobby->name : "DURV_LOBBY");
      break;
    case GAME_OPENED:
      GameAnalytics::CalculateAndSendStreamTime();
      // Asked for as the game opens, ahead of the completions that may show it.
      ads.LoadInterstitialAd();
      Use<HandlerState>().InteristitialAdCounter = 0;
      break;
    case GAME_LOADING_SCREEN_LOADED:
      ads.HideBannerAd();
      break;
    case GAME_MODE_SELECTION_SCREEN_LOADED:
      Log::Info("Calculate session time");
      GameAnalytics::CalculateAndSendStreamTime();
      ads.HideBannerAd();
      break;
    case GAME_SCENE_LOADED:
      Log::Info("Game Scene Loaded {}", prefix);
      // Leaves the switch, not the method, so OnStateChange is still raised.
      if (!e.Game) break;
      JustifyBannerAd(*e.Game);
      ads.ResetInteristitial();
      // The pending game and the start time belong together: CalculateAndSendStreamTime takes the
      // name from one and the length from the other.
      GameAnalytics::SetPendingStreamFor(prefix, e.Game->Id());
      GameAnalytics::SetStreamStartTime(Use<Clock>().Time());
      break;
    case GAME_SCENE_RELOADED_IMMIDIATE:
      break;
    case GAME_SCENE_RELOADED:
      Log::Info("Game Scene ReLoaded {}", prefix);
      // A reload renews the banner but leaves the scene clock running, so replays count toward one
      // session time.
      if (e.Game) JustifyBannerAd(*e.Game);
      break;
    case GAME_QUIT:
      if (e.Game) Log::Info("Game Quit, Game Name{}", e.Game->DisplayName());
      // The session time is not sent here; it stays pending until a state that calls
      // CalculateAndSendStreamTime, such as IN_LOBBY.
      Use<HandlerState>().InteristitialAdCounter = 0;
      break;
    default:
      throw std::out_of_range("Unknown StateChangeCommand");
  }
  OnStateChange().Raise();
}

void SystemAnalyticsHandler::JustifyBannerAd(const Game& game) {
  using enum Game::BannerAdPosition;
  Log::Info("GAME {}", game.DisplayName());
  const Game::BannerAdPosition position = game.BannerAdPos();
  // Every position other than top and bottom means no banner, so one left from another game is
  // hidden.
  if (position != TOP && position != BOTTOM) return AdManager::instance()->HideBannerAd();
  AdManager::instance()->LoadAndShowBannerAd(position == TOP, game.GameSceneOrientation());
}

void SystemAnalyticsHandler::JustifyInteristitialAd(const Game& game) {
  if (game.InteristitialState() == Game::InteristitialFireState::NONE) return;
  int& completions = Use<HandlerState>().InteristitialAdCounter;
  // The count rises before the test, and the load is asked for only once the game's number is
  // reached. With a number of 3, calls 1 and 2 return here and call 3 asks; if the answer is
  // false, the count stays at 3 and call 4 asks again.
  if (++completions < game.InteristitialCounter() || !AdManager::instance()->LoadInterstitialAd()) return;
  completions = 0;
  AdManager::instance()->ShowInterstitialAdForced();
}

void SystemAnalyticsHandler::OnGameStarted(GameModes gameMode, int levelNum) {
  const Game* game = RequireCurrentGame();
  if (!game) return;
  Use<HandlerState>().GamesStarted.push_back(game);
  GameAnalytics::LogEvents(true, Counter::GAME_START, 1, game->AnalyticsPrefix(), GetModeName(gameMode),
                           TextUnlessNegative(levelNum));
}

// Counts the completion and may show the interstitial before it reports the end and raises the
// leaderboard event. userPos is used only for a negative level: level 12 sends 12 and leaves the
// leaderboard alone, level -1 raises it.
void SystemAnalyticsHandler::OnGameComplete(int userPos, GameModes gameMode, int levelNum) {
  const Game* game = RequireCurrentGame();
  if (!game) return;
  Log::Info("OnGameComplete  : {}", game->DisplayName());
  Use<HandlerState>().GamesCompleted.push_back(game);
  JustifyInteristitialAd(*game);
  GameAnalytics::LogEvents(true, Counter::GAME_END, 1, game->AnalyticsPrefix(), GetModeName(gameMode),
                           TextUnlessNegative(levelNum));
  if (levelNum < 0) UpdateLeaderboard().Raise(game->Id(), userPos);
}

// Moves the interstitial count on as a completed game does, but adds nothing to GamesCompleted and
// sends no event.
void SystemAnalyticsHandler::OnLeadComplete() {
  if (const Game* game = RequireCurrentGame()) JustifyInteristitialAd(*game);
}

void SystemAnalyticsHandler::OnButtonPress(ButtonNames btn, int value) {
  constexpr const char* kNames[] = {"",
                                    Extras::BTN_RATEUS,
                                    Extras::BTN_SHARE,
                                    Extras::BTN_CHAT,
                                    Extras::BTN_TV,
                                    Extras::BTN_MULTIPLAYER,
                                    Extras::BTN_SEARCH};
  const auto index = static_cast<std::size_t>(btn);
  // The table is indexed by the button's number, so its order must follow ButtonNames. A negative
  // number becomes a huge index and, like one past the end, falls back to the empty name.
  GameAnalytics::LogEvents(true, Counter::BTN_PRESS, 1, kNames[index < std::size(kNames) ? index : 0], "",
                           TextUnlessNegative(value));
}

int SystemAnalyticsHandler::NumberOfUniqueGamesCompleted() {
  const auto& completed = Use<HandlerState>().GamesCompleted;
  // Games are told apart by address, so completing A, B and A gives 2. The parentheses matter:
  // with braces the set would hold the two iterators instead of the games.
  return static_cast<int>(std::set(completed.begin(), completed.end()).size());
}

// A mode's number is its count of players.
SystemAnalyticsHandler::GameModes SystemAnalyticsHandler::GetModes(int playerCount) {
  const auto mode = static_cast<GameModes>(playerCount);
  // A count outside 1 to 6, such as 0 or 7, becomes NONE.
  return mode >= GameModes::GMODE_1P && mode <= GameModes::GMODE_6P ? mode : GameModes::NONE;
}

std::string SystemAnalyticsHandler::GetModeName(GameModes gameMode) {
  constexpr const char* kNames[] = {"",
                                    Extras::GAME_MODE_1P,
                                    Extras::GAME_MODE_2P,
                                    Extras::GAME_MODE_3P,
                                    Extras::GAME_MODE_4P,
                                    Extras::GAME_MODE_5P,
                                    Extras::GAME_MODE_6P};
  // Going through GetModes first keeps the index inside the table; NONE takes the empty first
  // entry.
  return kNames[static_cast<int>(GetModes(static_cast<int>(gameMode)))];
}

// Uses the silent lookup, since having no game is a normal answer here and not an error.
SystemAnalyticsHandler::GameData SystemAnalyticsHandler::GetCurrentGame() {
  const Game* game = CurrentGame();
  return game ? GameData{game->AnalyticsPrefix(), game->Id()} : GameData{};
}

// The game is looked up when the action runs, so the report names the game current at that update.
// The two texts are captured as pointers and must outlive the wait, as the constants passed below
// do.
void SystemAnalyticsHandler::ReportAd(const char* what, const char* kind) {
  adReports_.Post(
      [=] { GameAnalytics::LogEvents(true, Counter::ADS, 1, GetCurrentGame().name, what, kind); });
}

void SystemAnalyticsHandler::OnBannerAdLoaded(const AdEvent&) {
  ReportAd(Extras::AD_OPEN, Extras::AD_NAME_BANNER);
}

void SystemAnalyticsHandler::OnBannerAdOpened(const AdEvent&) {
  ReportAd(Extras::AD_DONE, Extras::AD_NAME_BANNER);
}

void SystemAnalyticsHandler::OnInterstitialAdLoaded(const AdEvent&) {
  ReportAd(Extras::AD_LOAD, Extras::AD_NAME_INTERISTITIAL);
}

// An interstitial is reported as done when it opens; a rewarded ad is done only once the reward is
// earned.
void SystemAnalyticsHandler::OnInterstitialAdOpened(const AdEvent&) {
  ReportAd(Extras::AD_DONE, Extras::AD_NAME_INTERISTITIAL);
}

void SystemAnalyticsHandler::OnRewardedAdLoaded(const AdEvent&) {
  ReportAd(Extras::AD_LOAD, Extras::AD_NAME_REWARD);
}

void SystemAnalyticsHandler::OnRewardedAdOpened(const AdEvent&) {
  ReportAd(Extras::AD_OPEN, Extras::AD_NAME_REWARD);
}

void SystemAnalyticsHandler::OnRewardEarned(const AdEvent&) {
  ReportAd(Extras::AD_DONE, Extras::AD_NAME_REWARD);
}

}  // namespace kelvor::DurvKit::Analytics
