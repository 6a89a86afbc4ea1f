// ChatVisual: the bubble in which one seat shows an emoji.
#pragma once

#include <array>
#include <string_view>

#include "cardkit/tricks/chat/emoji.h"
#include "platform/engine/scene/node.h"
#include "shell/sound/audio_manager.h"

namespace kelvor::MORLAK_KIT {

class ChatVisual : public Component {
 public:
  // Both in the order of Emoji::kAll.
  std::array<Ref<Node>, std::size(Emoji::kAll)> chatAnimators;
  std::array<CustomAudioClip, std::size(Emoji::kAll)> m_EmojiAudioClips;

  // Any other text than an emoji's shows nothing and takes just as long. A second message before the first
  // has ended takes over its callback.
  void PlayMessageAnimation(std::string_view _message, Action _callback);
  // Leaves the emoji up for a moment, takes it down and runs the callback.
  Routine StopAllAnimation();

 private:
  Action callback;
};

}  // namespace kelvor::MORLAK_KIT
