// SdlAudio: plays clips through SDL_mixer, or stays silent where there is no sound device.
#pragma once

#include <memory>

#include "platform/audio/audio_output.h"

namespace kelvor {

// Finding a device can take long, so the first Play starts the search on a thread; what is asked for
// meanwhile sounds once it is over.
class SdlAudio final : public AudioOutput {
 public:
  SdlAudio();
  ~SdlAudio() override;

  Voice Play(const SoundFile& clip, float volume, bool loop) override;
  void Stop(Voice voice) override;

 private:
  class Mixer;
  std::unique_ptr<Mixer> mixer_;
  Voice lastVoice_ = 0;
};

}  // namespace kelvor
