/*
 * Gives a node that outlives its scene one audio source per audio type, and plays listed sounds by
 * name on the source of their type. Waking has to come before Play, since it hands each sound its
 * source.
 */
#include "cardkit/tricks/extras/basic_audio_manager.h"

#include <algorithm>
#include <array>

#include "platform/engine/core/log.h"
#include "platform/engine/scene/scenes.h"
#include "shell/settings/global_settings.h"

namespace kelvor::MORLAK_KIT {

void BasicAudioManager::OnWake() {
  if (!ClaimInstance()) return node().Destroy();
  Use<Scenes>().KeepAcrossScenes(node());
  // EMOJI is the last type, with value 3, which makes four slots; a type added behind it would
  // make at() throw below.
  std::array<Ref<AudioSource>, static_cast<int>(AudioType::EMOJI) + 1> channels;
  for (Ref<AudioSource>& channel : channels) channel = node().Add<AudioSource>();
  for (Sound& sound : allSounds) {
    sound.source = channels.at(static_cast<int>(sound.audioType));
    sound.source->volume = sound.volume;
    sound.source->loop = sound.loop;
  }
}

void BasicAudioManager::Play(std::string_view _name) {
  if (!GlobalSettings::instance()->globalSettingsData.MusicOn) return;
  const auto sound = std::ranges::find(allSounds, _name, &Sound::name);
  if (sound == allSounds.end()) return Log::Info("The Sound with the name {} was not found !", _name);
  AudioSource& channel = *sound->source;
  if (channel.IsPlaying() && channel.clip == sound->audioClip) return;
  channel.clip = sound->audioClip;
  channel.Play();
}

}  // namespace kelvor::MORLAK_KIT
