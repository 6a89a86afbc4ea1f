/*
 * Plays through the app's AudioOutput and notes on the clock when each sound will end, without
 * asking the device. The clip and the one-shots have separate end times, of which IsPlaying takes
 * the later.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "platform/engine/time/clock.h"

namespace kelvor {

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  voice_ = Use<AudioOutput>().Play(*clip, volume, loop);
  clipEnds_ = loop ? std::numeric_limits<double>::infinity() : Use<Clock>().RealTime() + clip->seconds;
}

void AudioSource::PlayOneShot(const AudioClip& shot, float factor) {
  if (!shot) return;
  Use<AudioOutput>().Play(*shot, volume * factor, false);
  // A short shot must not cut the time of a longer one that still rings.
  shotsEnd_ = std::max(shotsEnd_, Use<Clock>().RealTime() + shot->seconds);
}

void AudioSource::Stop() {
  if (voice_) Use<AudioOutput>().Stop(*voice_);
  voice_.reset();
  clipEnds_ = 0;
}

bool AudioSource::IsPlaying() const { return Use<Clock>().RealTime() < std::max(clipEnds_, shotsEnd_); }

}  // namespace kelvor
