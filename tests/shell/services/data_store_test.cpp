/*
 * Checks through a running game manager where the data store keeps its values, and that it refuses
 * a damaged file or an escaping name.
 */
#include "platform/storage/files.h"
#include "shell/data_store/data_manager.h"
#include "shell/services/with_game_manager.h"

namespace kelvor {
namespace {

using DurvKit::GameManagementSystem::DataManager;

class DataStore : public test::WithGameManager {
 protected:
  GameManager& manager = Start([](Node& root) { root.Add<DataManager>(); });
  // Initialized after `manager`, whose Start creates the instance.
  DataManager& store = *DataManager::instance();
};

TEST_F(DataStore, EachGameHasAFileAndEachTypeItsOwnKeys) {
  store.SetInt("level", 1);
  EXPECT_TRUE(FileExists(data / "durvKitGameData__sessionData.sav"));
  manager.OpenGame(&game);
  store.SetFloat("level", 0.5f);
  store.SetString("name", "Zoe");
  store.SetString("name", "Zoë");
  store.SetBoolen("seen", true);
  // The integer went to the file used before a game was open, and this game's file has "level"
  // only as a float, so the default comes back.
  EXPECT_EQ(store.GetInt("level", -1), -1);
  EXPECT_EQ(store.GetFloat("level", 0), 0.5f);
  EXPECT_EQ(store.GetString("name", ""), "Zoë");
  EXPECT_TRUE(store.GetBoolen("seen", false));

  // With the file gone the default returns, so the value is not served from memory.
  RemoveFile(data / "durvKitGameData_hearts_sessionData.sav");
  EXPECT_FALSE(store.GetBoolen("seen", false));
}

TEST_F(DataStore, ADamagedFileIsNotOverwrittenAndNoNameLeavesTheFolder) {
  manager.OpenGame(&game);
  // The write must read the file first and fail there, leaving the bytes as they were.
  ReplaceFile(store.GetFileLocation(), "damaged");
  EXPECT_THROW(store.SetInt("level", 1), nrbf::Error);
  EXPECT_EQ(ReadFile(store.GetFileLocation()), "damaged");

  game.m_SaveFileName = "/../../outside";
  EXPECT_THROW(store.SetInt("level", 1), std::invalid_argument);
}

}  // namespace
}  // namespace kelvor
