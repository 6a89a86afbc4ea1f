/*
 * Finds a clip's file by its name and works out its length from the file size alone, without
 * reading the samples.
 */
#include "platform/audio/audio_output.h"

#include <filesystem>

#include "platform/engine/core/service.h"
#include "platform/engine/host/application.h"

namespace kelvor {
namespace {

// The build writes every clip as 44.1 kHz, mono, 16 bits.
constexpr float kBytesPerSecond = 44100 * 2;
constexpr float kHeaderBytes = 44;

}  // namespace

AudioClip Sound(std::string_view name) {
  SoundFile clip{std::string(name)};
  clip.file = Use<Application>().shareFolder + "/sounds/" + clip.name + ".wav";
  // A file of 88244 bytes gives (88244 - 44) / 88200 = 1 second.
  clip.seconds = (static_cast<float>(std::filesystem::file_size(clip.file)) - kHeaderBytes) / kBytesPerSecond;
  return std::make_shared<SoundFile>(std::move(clip));
}

}  // namespace kelvor
