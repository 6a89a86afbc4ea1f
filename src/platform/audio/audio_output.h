// Sound clips and the device that plays them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kelvor {

struct SoundFile {
  std::string name;
  std::string file;
  float seconds = 0;
};

// A shared clip, or none.
using AudioClip = std::shared_ptr<const SoundFile>;

// The clip sounds/<name>.wav of the share folder. Throws where there is none.
AudioClip Sound(std::string_view name);

// Reached as Use<AudioOutput>(). This base is the silent device of a run without sound.
class AudioOutput {
 public:
  using Voice = int;

  virtual ~AudioOutput() = default;
  virtual Voice Play(const SoundFile& /*clip*/, float /*volume*/, bool /*loop*/) { return 0; }
  // Does nothing for a voice that has ended.
  virtual void Stop(Voice /*voice*/) {}
};

}  // namespace kelvor
