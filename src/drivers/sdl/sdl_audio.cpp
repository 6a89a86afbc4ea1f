/*
 * Plays sound files on up to 32 mixer channels, with the device opened on a thread that the first
 * Play starts. Until that thread has its answer, requests wait in a list, which Open then plays;
 * without a device they come to nothing. The threads share state_, waiting_, chunks_ and voices_
 * under mutex_.
 */
#include "drivers/sdl/sdl_audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "drivers/sdl/subsystem.h"
#include "platform/engine/core/log.h"

namespace kelvor {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kMostVoices = 32;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a page of complaints. The library stays loaded, to keep the handler.
void SilenceAlsa() {
  using SetHandler = int (*)(decltype(&IgnoreAlsaError));
  void* const alsa = SDL_LoadObject("libasound.so.2");
  void* const setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<SetHandler>(setHandler)(IgnoreAlsaError);
}

}  // namespace

class SdlAudio::Mixer {
 public:
  struct Request {
    Voice voice;
    std::string file;
    float volume;
    bool loop;
  };

  // The join comes first: after it no opener thread touches the members, so they are read without
  // the lock. Chunks are freed before the device closes, and audio_ stops SDL's audio part after
  // this body.
  ~Mixer() {
    opener_.join();
    if (state_ != State::Open) return;
    for (const auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }

  void Play(Request request) {
    const std::lock_guard lock(mutex_);
    if (state_ == State::Open) Start(request);
    // While the device is still being sought, a request beyond the 32nd is dropped.
    if (state_ == State::Opening && waiting_.size() < kMostVoices) waiting_.push_back(std::move(request));
  }

  void Stop(Voice voice) {
    const std::lock_guard lock(mutex_);
    std::erase_if(waiting_, [&](const Request& request) { return request.voice == voice; });
    // A channel taken over by a later voice no longer carries the old number, so stopping a
    // finished sound cannot cut off its successor.
    const auto channel = std::ranges::find(voices_, voice);
    if (channel != voices_.end()) Mix_HaltChannel(static_cast<int>(channel - voices_.begin()));
  }

 private:
  enum class State { Opening, Open, Silent };

  void Open() {
    SilenceAlsa();
    const bool opened = audio_.emplace(SDL_INIT_AUDIO).IsRunning() &&
                        Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples) == 0;
    // Taken only now, so that Play and Stop do not wait while the device is being opened.
    const std::lock_guard lock(mutex_);
    state_ = opened ? State::Open : State::Silent;
    if (!opened) return;
    Mix_AllocateChannels(kMostVoices);
    for (const Request& request : waiting_) Start(request);
    waiting_.clear();
  }

  void Start(const Request& request) {
    // A file that failed to load keeps its null entry, so it is neither read nor logged again.
    const auto [entry, isNew] = chunks_.try_emplace(request.file);
    Mix_Chunk*& chunk = entry->second;
    if (isNew) chunk = Mix_LoadWAV(request.file.c_str());
    if (isNew && !chunk) Log::Error("Cannot read the sound {}", request.file);
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return;
    // A volume of 0.5 becomes 64 of SDL_mixer's 128.
    Mix_Volume(channel, static_cast<int>(std::clamp(request.volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0);
    voices_[channel] = request.voice;
  }

  std::optional<Subsystem> audio_;
  std::mutex mutex_;
  State state_ = State::Opening;
  std::vector<Request> waiting_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::array<std::optional<Voice>, kMostVoices> voices_;  // the latest of each channel
  // Declared last, so that the other members exist before the thread uses them.
  std::thread opener_{[this] {
    Open();
    // SDL frees its error buffer by itself only on threads of its own making.
    SDL_TLSCleanup();
  }};
};

SdlAudio::SdlAudio() = default;
SdlAudio::~SdlAudio() = default;

AudioOutput::Voice SdlAudio::Play(const SoundFile& clip, float volume, bool loop) {
  if (!mixer_) mixer_ = std::make_unique<Mixer>();
  mixer_->Play({++lastVoice_, clip.file, volume, loop});
  return lastVoice_;
}

void SdlAudio::Stop(Voice voice) {
  if (mixer_) mixer_->Stop(voice);
}

}  // namespace kelvor
