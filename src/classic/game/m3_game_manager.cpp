/*
 * Seats two players and runs their turns until the board is full. Init readies the deck and, after
 * a wait, lets Boot show the rules or call StartGame. From there callbacks drive the game:
 * ContinueGame checks the table, and MoveToNextPlayer hands ContinueGame on to the next seat. A
 * full table breaks that chain and leads to the ranking.
 */
#include "classic/game/m3_game_manager.h"

#include <algorithm>

#include "cardkit/profiles/profile_loader.h"
#include "classic/board/m3_device.h"
#include "classic/cards/m3_deck.h"
#include "classic/game/m3_boot_up_utility.h"
#include "classic/m3_diagnostics.h"
#include "classic/seats/m3_player.h"
#include "classic/seats/m3_player_builder.h"
#include "classic/ui/m3_ui_manager.h"

namespace kelvor::Match3 {
namespace {

constexpr float kWarmUpSeconds = 1.5f;
constexpr float kFirstTurnDelay = 2;

// Expects the best player first, since only the front score is offered to the record.
void ShowResult(const std::vector<Ref<M3Player>>& ranking) {
  // A record that cannot be written must not cost the player the result.
  if (!ranking.empty()) Guarded([&] { M3BootUpUtility::SaveHighScore(ranking.front()->GetScore()); });
  M3UIManager::instance()->ShowScoreCard(ranking);
}

}  // namespace

void M3gameManager::Init() {
  table = M3Table::instance();
  deck = M3Deck::instance();
  pBuilder = M3PlayerBuilder::instance();
  pl = ProfileLoader::instance();
  M3Device::PreventMultitouch();
  deck->Init();
  WormUp();
}

void M3gameManager::WormUp() { M3Globals::LilDelay(M3BootUpUtility::Boot, kWarmUpSeconds); }

void M3gameManager::StartGame() {
  // The seats mark a started game. They are filled before the two-second delay, so a call during
  // that wait is ignored too.
  if (!players.empty()) return;
  InitGame();
  M3Globals::LilDelay([this] { BeginTurns(); }, kFirstTurnDelay);
}

void M3gameManager::InitGame() {
  table->Init();
  const auto addSeat = [this](Node& anchor, PLAYER_TYPE type, PLAYER_POOL_ALIGNMENT alignment) {
    // Read before the seat is added, so the person gets profile 0 and the computer profile 1.
    const int seat = static_cast<int>(players.size());
    players.emplace_back(pBuilder->BuildPlayer(anchor, {}, pl->GetNameByIndex(seat),
                                               pl->GetProfilePicByIndex(seat), type, alignment));
  };
  addSeat(*player1Loc, PLAYER_TYPE::MAIN, PLAYER_POOL_ALIGNMENT::RIGHT);
  addSeat(*player2Loc, PLAYER_TYPE::AI, PLAYER_POOL_ALIGNMENT::LEFT);
}

// Two of the three draws lead to the person's seat.
void M3gameManager::BeginTurns() {
  // This is the seat before the first one to play, as MoveToNextPlayer steps on first. Draws 0, 1
  // and 2 give -1, 0 and 1, which lead to seat 0, seat 1 and, by wrapping, seat 0. Until that step
  // it may be no valid index.
  currentPlayer = Use<Random>().Range(M3Globals::MIN_PLAYER, M3Globals::MAX_PLAYER + 1) - 1;
  ContinueGame();
}

void M3gameManager::ContinueGame() {
  UpdateGameTermination([this] { MoveToNextPlayer(); });
}

void M3gameManager::MoveToNextPlayer() {
  if (++currentPlayer >= std::ssize(players)) currentPlayer = 0;
  players[currentPlayer]->Require<M3Player>().DoLoading([this] { ContinueGame(); });
}

void M3gameManager::UpdateGameTermination(const Action& finishCallBack) {
  if (table->HasEnoughRoom()) return CallIfSet(finishCallBack);
  M3Console::Out("GAME DONE!");
  // The ranking is made now and kept in the callback; only showing it waits, for one second.
  M3Globals::LilDelay([ranking = PrepareRanking()] { ShowResult(ranking); }, M3Globals::kDefaultDelay);
}

// The reversal puts the computer first on a tie.
std::vector<Ref<M3Player>> M3gameManager::PrepareRanking() const {
  std::vector<Ref<M3Player>> ranking;
  for (const Ref<Node>& seat : players) ranking.emplace_back(seat->Require<M3Player>());
  // Sorts upwards and then reverses: with 30 for the person and 50 for the computer, the computer
  // ends up in front.
  std::ranges::stable_sort(
      ranking, [](const auto& a, const auto& b) { return M3Globals::ShortPlayerByScore(*a, *b) < 0; });
  std::ranges::reverse(ranking);
  return ranking;
}

}  // namespace kelvor::Match3
