// KM3Analytics: the analytics events of the games, the wheel and the store, one operation each.
#pragma once

#include <string>
#include <string_view>

namespace kelvor::KelvorExtras {

// Where there is no features hub, nothing is sent.
class KM3Analytics {
 public:
  // The phylum is left out, so the hub gets the counter "game_start", the kingdom "kelvor" and an
  // empty phylum.
  static void MatchStart() { Send("kelvor_game_start", "game_start", "kelvor"); }
  static void SpinButtonClick() { Send("kelvor_spin_button_click", "reward_spin"); }
  static void AdButtonClick() { Send("kelvor_ad_button_click", "reward_spin"); }
  static void ThemeButtonClick() { Send("kelvor_theme_button_click", "lobby"); }
  static void MPMatchStart() { Send("kelvor_mp_game_start", "game_start", "kelvor_mp"); }
  // The bot and real-player events share one counter and one kingdom. The phylum "start" or "end"
  // marks the moment, and only the event name tells a bot from a real player.
  static void MPBotStart() { Send("kelvor_mp_bot_start", "gameplay", "kelvor_mp", "start"); }
  static void MPRealPlayerStart() { Send("kelvor_mp_real_player_start", "gameplay", "kelvor_mp", "start"); }
  static void MPBotEnd() { Send("kelvor_mp_bot_end", "gameplay", "kelvor_mp", "end"); }
  static void MPRealPlayerEnd() { Send("kelvor_mp_real_player_end", "gameplay", "kelvor_mp", "end"); }

  // These four then ask for an interstitial, which shows if one is due.
  static void MatchComplete() { SendEnding("kelvor_game_end", "game_end", "kelvor"); }
  // Counted under "gameplay", not "game_end", with the result as the phylum, so a win is not added
  // to the counter that MatchComplete uses.
  static void MatchWin() { SendEnding("kelvor_match_win", "gameplay", "kelvor", "match_win"); }
  static void MatchLose() { SendEnding("kelvor_match_lose", "gameplay", "kelvor", "match_lose"); }
  static void MPMatchComplete() { SendEnding("kelvor_mp_game_end", "game_end", "kelvor_mp"); }

  // The index is sent unchanged and unchecked as the value of one named parameter.
  static void StoreCardContentSelected(int index) {
    SendChoice("kelvor_card_selected", "store_card_index", index);
  }
  static void StoreBackgroundContentSelected(int index) {
    SendChoice("kelvor_background_selected", "store_background_index", index);
  }

 private:
  static void Send(const std::string& name, std::string_view counter, std::string_view kingdom = {},
                   std::string_view phylum = {});
  // The kingdom has no default here, unlike in Send, so each ending must name its game.
  static void SendEnding(const std::string& name, std::string_view counter, std::string_view kingdom,
                         std::string_view phylum = {});
  // Logs one parameter with a number in place of counter, kingdom and phylum, and asks for no ad.
  static void SendChoice(const std::string& name, const std::string& parameter, int index);
};

}  // namespace kelvor::KelvorExtras
