/*
 * Has the sender's seat show a message and, once that display is over, lets React decide on an
 * answer. emojiSequenceRunning spans the whole exchange, so every way out of React has to end in
 * endExchange, or other seats would stay blocked.
 */
#include "cardkit/tricks/chat/chat_manager.h"

#include <stdexcept>

#include "cardkit/tricks/flow/player_pool.h"
#include "platform/engine/values/random.h"

namespace kelvor::MORLAK_KIT {
namespace {

constexpr int kLocalSeat = 0;

}  // namespace

const Seats& ChatManager::players() const { return node().Require<PlayerPool>().GetPlayers(); }

bool ChatManager::TrytoBroadcastMessage(int _senderIndex, const std::string& _message,
                                        const Ref<Player>& _player) {
  if (emojiSequenceRunning && !m_AllowMultipleAtATime && _senderIndex != kLocalSeat) return false;
  // The role is checked before the flag is set, so the throw below does not leave an exchange
  // marked as running.
  auto* sender = players().at(_senderIndex)->As<IPlayerChat>();
  if (!sender) throw std::invalid_argument("This seat does not chat");
  emojiSequenceRunning = true;
  sender->ShowChatMessageInUI(_message,
                              Callback<>(this, [=, this] { React(_senderIndex, _message, _player); }));
  return true;
}

void ChatManager::React(int sender, const std::string& message, const Ref<Player>& preferred) {
  const Callback<> endExchange(this, [this] { emojiSequenceRunning = false; });
  // A draw below m_ReactionChance ends the exchange here; messages from seat 0 skip the draw.
  if (sender != kLocalSeat && Use<Random>().Between(0, 1) < m_ReactionChance) return endExchange();
  const Ref<Player> answerer = ChooseAnswerer(sender, preferred);
  if (!answerer) return endExchange();
  IPlayerChat& chat = *answerer->As<IPlayerChat>();
  chat.ShowChatMessageInUI(chat.GetReaction(message), endExchange);
}

// Returns the preferred seat as soon as the loop meets it as an eligible one, otherwise a random
// eligible seat, or null if there is none.
Ref<Player> ChatManager::ChooseAnswerer(int sender, const Ref<Player>& preferred) const {
  Seats candidates;
  for (const Ref<Player>& seat : players()) {
    if (seat->playerType != PlayerType::AI || seat->indexInPlayerPool == sender || !seat->As<IPlayerChat>())
      continue;
    if (seat == preferred) return seat;
    candidates.push_back(seat);
  }
  return candidates.empty() ? nullptr : Use<Random>().Pick(candidates);
}

}  // namespace kelvor::MORLAK_KIT
