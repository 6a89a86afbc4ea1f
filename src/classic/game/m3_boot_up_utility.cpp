/*
 * Keeps one record under M3_KEY: Boot reads it to choose between the rules and a game, and a
 * finished game's score is merged into it.
 */
#include "classic/game/m3_boot_up_utility.h"

#include <algorithm>

#include "classic/game/m3_game_manager.h"
#include "classic/m3_globals.h"
#include "classic/ui/m3_ui_manager.h"
#include "shell/settings/player_settings.h"

namespace kelvor::Match3 {
namespace {

using MORLAK_KIT::PlayerSettings;

std::optional<BOOTUP_DATA> LoadRecord() {
  return PlayerSettings::LoadOrSetAside<BOOTUP_DATA>(M3Globals::M3_KEY);
}

void SaveRecord(BOOTUP_DATA record) { PlayerSettings::Save(M3Globals::M3_KEY, record); }

}  // namespace

void M3BootUpUtility::Boot() {
  // No record reads as rules not shown and a score of 0.
  const BOOTUP_DATA record = LoadRecord().value_or(BOOTUP_DATA{});
  if (record.isHowToPlayShown) return M3gameManager::instance()->StartGame();
  M3UIManager::instance()->ShowHowToPlay(true);
  // The record is written whole, so the old score has to be carried along.
  SaveRecord({true, record.highScore});
}

void M3BootUpUtility::SaveHighScore(int _highScore) {
  const std::optional<BOOTUP_DATA> record = LoadRecord();
  if (!record) return ResetData();
  // A stored 120 stays when 90 comes in.
  SaveRecord({record->isHowToPlayShown, std::max(record->highScore, _highScore)});
}

void M3BootUpUtility::ResetData() { SaveRecord({}); }

}  // namespace kelvor::Match3
