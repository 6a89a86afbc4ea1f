// AudioSource: one channel of sound on a scene object.
#pragma once

#include <optional>

#include "platform/audio/audio_output.h"
#include "platform/engine/scene/component.h"

namespace kelvor {

// Whether it plays is judged by the app's clock, so a run is the same with and without a sound device.
class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  bool loop = false;

  // Plays `clip` from its start, in place of the last Play.
  void Play();
  // Plays over whatever is playing, at `volume` × `factor`. Without a clip it does nothing.
  void PlayOneShot(const AudioClip& shot, float factor = 1);
  // Ends `clip`; one-shots ring out.
  void Stop();
  bool IsPlaying() const;

 private:
  void OnDisable() override { Stop(); }

  std::optional<AudioOutput::Voice> voice_;
  double clipEnds_ = 0;
  double shotsEnd_ = 0;
};

}  // namespace kelvor
