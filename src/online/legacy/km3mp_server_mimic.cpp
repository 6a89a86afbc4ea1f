/*
 * Stands in for server messages by calling the game controller with fixed or random values, and
 * traces each move that the controller reports from the client. gameController must be set before
 * OnStart, which subscribes to it.
 */
#include "online/legacy/km3mp_server_mimic.h"

#include "online/km3mp_console.h"
#include "platform/engine/values/random.h"

namespace kelvor::KelvorMatch3MP {
namespace {
constexpr int kSeats = 2;
constexpr int kScoreLimit = 1000;
}  // namespace

// Keeps the order of StandardPack; nothing is shuffled here.
KelvorCards KM3MPServerMimic::BuildDeck() {
  KelvorCards deck;
  for (const rules::Card card : rules::StandardPack()) deck.emplace_back(card);
  return deck;
}

void KM3MPServerMimic::OnStart() { gameController->OnClientPlayedObservers.Add(this, OnClientPlayCard); }

void KM3MPServerMimic::OnClientPlayCard(int playerID, int cardID, const KelvorCard& playCard, int row,
                                        int column, float) {
  KM3MPConsole::Out(fmt::format("CLIENT ID: {}, CARD ID: {} CARD:({},{}), ROW: {}, COLUMN: {}", playerID,
                                cardID, SuitName(playCard.Card()), playCard.Value(), row, column));
}

void KM3MPServerMimic::ServerTogglePlayer() {
  Random& random = Use<Random>();
  // The first draw is never read; the seat comes from the last one.
  random.Range(0, kSeats);
  // Braced values are evaluated left to right, so both scores are drawn in order, and before the
  // seat.
  const std::vector<int> scores{random.Range(0, kScoreLimit), random.Range(0, kScoreLimit)};
  gameController->OnServerTogglePlayerListener(kClientId, random.Range(0, kSeats), scores);
}

void KM3MPServerMimic::ServerAIPlayed() {
  gameController->OnServerAIPlayedListener(kClientId, 1, Use<Random>().Range(0, rules::kHandSize), 0, 0, 1);
}

}  // namespace kelvor::KelvorMatch3MP
