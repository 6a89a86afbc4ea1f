/*
 * Pops up the emoji whose text equals the message, plays its clip and leaves the rest to a timed
 * routine. That routine shrinks and deactivates all emoji nodes, then runs the stored callback.
 */
#include "cardkit/tricks/chat/chat_visual.h"

#include "platform/tween/tween.h"

namespace kelvor::MORLAK_KIT {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kShownSeconds = 1;
constexpr float kShrinkSeconds = 0.25f;
// Just longer than the 0.25-second shrink, so the nodes are still active until it is done.
constexpr float kSecondsUntilHidden = 0.26f;

}  // namespace

void ChatVisual::PlayMessageAnimation(std::string_view _message, Action _callback) {
  for (std::size_t i = 0; i < chatAnimators.size(); ++i) {
    if (_message != Emoji::kAll[i]) continue;
    tween::Scale(this, chatAnimators[i]->SetActive(true).SetScale(0), 1, kGrowSeconds);
    if (const auto audio = AudioManager::instance()) audio->PlayAudioClip(m_EmojiAudioClips[i]);
  }
  callback = std::move(_callback);
  // Started without a match too, so the callback still comes after about 1.26 seconds.
  StartRoutine(StopAllAnimation());
}

Routine ChatVisual::StopAllAnimation() {
  co_await Seconds(kShownSeconds);
  for (const Ref<Node>& emoji : chatAnimators) tween::Scale(this, emoji, 0, kShrinkSeconds);
  co_await Seconds(kSecondsUntilHidden);
  for (const Ref<Node>& emoji : chatAnimators) emoji->SetActive(false);
  // A copy: the callback may start the next message on this bubble.
  CallIfSet(Action(callback));
}

}  // namespace kelvor::MORLAK_KIT
