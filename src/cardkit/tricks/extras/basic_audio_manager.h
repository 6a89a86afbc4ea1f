// BasicAudioManager: plays named sounds on four channels, one sound at a time on each.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/core/single_instance.h"

namespace kelvor::MORLAK_KIT {

enum class AudioType { BUTTON, GAMEPLAY, MUSIC, EMOJI };

struct Sound {
  std::string name;
  AudioClip audioClip;
  // A channel takes these two from the last of its sounds.
  float volume = 1;
  bool loop = false;
  AudioType audioType = AudioType::BUTTON;
  // Set when the player wakes.
  Ref<AudioSource> source;
};

// The first one lasts as long as the app; later ones destroy their objects.
class BasicAudioManager : public Component, public SingleInstance<BasicAudioManager> {
 public:
  std::vector<Sound> allSounds;

  // Cuts off what the channel plays, unless that is this very sound.
  void Play(std::string_view _name);

 private:
  void OnWake() override;
};

}  // namespace kelvor::MORLAK_KIT
