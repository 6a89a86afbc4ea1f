// AudioManager: plays short sounds, each on an idle channel, unless the player has turned sound off.
#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/core/single_instance.h"

namespace kelvor {

struct CustomAudioClip {
  AudioClip Clip;
  float Volume = 1;
};

class AudioManager : public Component, public SingleInstance<AudioManager> {
 public:
  // Both answer the channel used, or none while sound is off.
  Ref<AudioSource> PlayAudioClip(const CustomAudioClip& _clip) {
    return PlayAudioClip(_clip.Clip, _clip.Volume);
  }
  Ref<AudioSource> PlayAudioClip(const AudioClip& _clip, float _volume);

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override { AddChannel(); }
  Ref<AudioSource> AddChannel();

  std::vector<Ref<AudioSource>> audioSources;
};

}  // namespace kelvor
