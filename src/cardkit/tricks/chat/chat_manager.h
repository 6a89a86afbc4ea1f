// ChatManager: runs one exchange of the table chat: a seat's message, and at most one answer from a computer
// seat. It sits on the object of the PlayerPool.
#pragma once

#include "cardkit/tricks/flow/player.h"
#include "platform/engine/core/single_instance.h"

namespace kelvor::MORLAK_KIT {

class ChatManager : public Component, public SingleInstance<ChatManager> {
 public:
  bool m_AllowMultipleAtATime = false;
  // The chance that a message from another seat than the local player's goes unanswered.
  float m_ReactionChance = 0.5f;

  // False while another exchange runs, unless the local player sends. `_player` answers if it is a computer
  // seat other than the sender. Throws for a sender that does not chat.
  bool TrytoBroadcastMessage(int _senderIndex, const std::string& _message, const Ref<Player>& _player = {});

 private:
  void OnWake() override { BecomeInstance(); }

  const Seats& players() const;
  void React(int sender, const std::string& message, const Ref<Player>& preferred);
  Ref<Player> ChooseAnswerer(int sender, const Ref<Player>& preferred) const;

  bool emojiSequenceRunning = false;
};

// Marks the chat's object in a scene.
class ChatUI : public Component {};

}  // namespace kelvor::MORLAK_KIT
