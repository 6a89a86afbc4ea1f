// The vocabulary of the kit's analytics.
#pragma once

#include "shell/game/game_constants.h"

namespace kelvor::DurvKit::Analytics {

// Names of events. The text is what identifies an event, so changing a value starts a new event
// instead of renaming the old one. Values do not always follow their constants:
// FEATURED_GAME_INDEX is "fc_feature" and BTN_PRESS is "button", so search for both.
struct AnalyticsEventsCounter {
  static constexpr const char* GAME_START = "game_start";
  static constexpr const char* GAME_END = "game_end";
  static constexpr const char* USER_LOAD = "user_load";
  static constexpr const char* SESSION_TIME = "session_time";
  static constexpr const char* ADS = "ads";
  static constexpr const char* BTN_PRESS = "button";
  static constexpr const char* FEATURED_GAME_INDEX = "fc_feature";
  static constexpr const char* PLAYER_CHOICE = "player_info";
  static constexpr const char* CARD_GAME_ROUND = "cards";
};

// Values that go with the events above, grouped by prefix.
struct AnalyticsEventsExtras {
  // NONE is 0, so each mode's value equals the number in its name: GMODE_4P is 4. An entry put in
  // between would break that.
  enum class GameModes { NONE, GMODE_1P, GMODE_2P, GMODE_3P, GMODE_4P, GMODE_5P, GMODE_6P };
  // In the same order as the BTN_ texts below; NONE has no text.
  enum class ButtonNames { NONE, RATEUS, SHARE, CHAT, TV, MULTIPLAYER, SEARCH };

  static constexpr const char* USER_OLD = "get_user";
  static constexpr const char* USER_NEW = "create_user";

  static constexpr const char* AD_NAME_BANNER = "banner";
  static constexpr const char* AD_NAME_INTERISTITIAL = "interistitial";
  static constexpr const char* AD_NAME_REWARD = "reward";
  static constexpr const char* AD_LOAD = "ad_load";
  // Here too name and text differ: AD_OPEN is "ad_shown" and AD_DONE is "ad_complete".
  static constexpr const char* AD_OPEN = "ad_shown";
  static constexpr const char* AD_DONE = "ad_complete";

  static constexpr const char* GAME_MODE_1P = "1p";
  static constexpr const char* GAME_MODE_2P = "2p";
  static constexpr const char* GAME_MODE_3P = "3p";
  static constexpr const char* GAME_MODE_4P = "4p";
  static constexpr const char* GAME_MODE_5P = "5p";
  static constexpr const char* GAME_MODE_6P = "6p";

  static constexpr const char* BTN_RATEUS = "rate_us";
  static constexpr const char* BTN_SHARE = "share";
  static constexpr const char* BTN_CHAT = "chat";
  static constexpr const char* BTN_TV = "addtv";
  static constexpr const char* BTN_MULTIPLAYER = "multiplayer";
  static constexpr const char* BTN_SEARCH = "search";
};

using GameConstants = kelvor::GameConstants;

}  // namespace kelvor::DurvKit::Analytics
