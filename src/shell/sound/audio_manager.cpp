/*
 * Plays each clip on the first idle channel and adds a channel when all are busy, so the pool
 * grows with the number of overlapping sounds and does not shrink.
 */
#include "shell/sound/audio_manager.h"

#include <algorithm>

#include "platform/engine/scene/node.h"
#include "shell/settings/global_settings.h"

namespace kelvor {

Ref<AudioSource> AudioManager::PlayAudioClip(const AudioClip& _clip, float _volume) {
  // Checked first, so that no channel is added while sound is off.
  if (!GlobalSettings::instance()->globalSettingsData.MusicOn) return nullptr;
  const auto idle =
      std::ranges::find_if(audioSources, [](const auto& source) { return !source->IsPlaying(); });
  Ref<AudioSource> channel = idle == audioSources.end() ? AddChannel() : *idle;
  channel->PlayOneShot(_clip, _volume);
  return channel;
}

Ref<AudioSource> AudioManager::AddChannel() {
  return audioSources.emplace_back(node().AddChild("audio channel").Sized(0, 0).Add<AudioSource>());
}

}  // namespace kelvor
