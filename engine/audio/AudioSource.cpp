/*
 * Advances enabled sources once a frame through a per-host AudioSystem. Enabling adds a source to
 * its list and disabling removes it; Step then calls Advance on each source that is still alive.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

class AudioSystem {
 public:
  AudioSystem() {
    Engine::Get().AddFrameHook([this] { Step(); });
  }
  void Add(AudioSource* s) { sources_.emplace_back(s); }
  void Remove(AudioSource* s) {
    // Handles whose source is gone are swept out in the same pass.
    std::erase_if(sources_, [s](const Handle<AudioSource>& h) { return !h || h.Get() == s; });
  }
  void Step() {
    const double dt = Time::unscaledDeltaTime();
    auto snapshot = sources_;
    for (auto& h : snapshot)
      if (AudioSource* s = h.Get()) s->Advance(dt);
  }
  int resets = 0;

 private:
  std::vector<Handle<AudioSource>> sources_;
};

AudioSystem& System() { return Engine::Get().Service<AudioSystem>(); }

}  // namespace

// Asking for the service here gets its frame hook registered before anything plays.
void AudioSource::Awake() { System(); }

void AudioSource::OnEnable() {
  System().Add(this);
  if (playOnAwake && !playing_) Play();
}

void AudioSource::OnDisable() {
  // Uses Current, which can be null, so a source can be disabled when there is no host.
  if (Engine* e = Engine::Current()) e->Service<AudioSystem>().Remove(this);
  playing_ = false;  // an inactive source stops
}

void AudioSource::Play() {
  time_ = 0;
  paused_ = false;
  playing_ = clip && IsActiveAndEnabled();
  // Advance skips this frame, so time from before the call is not counted.
  playFrame_ = Time::frameCount();
  if (playing_) ++playCount_;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Advance(double dt) {
  if (!playing_ || paused_ || !clip || playFrame_ == Time::frameCount()) return;
  const double length = clip->length;
  double t = time_ + dt;
  // The small tolerance absorbs rounding: with length 1, a time of 0.99999995 counts as the end.
  if (length <= 0 || t + 1e-7 >= length) {
    if (loop && length > 0) {
      // The overshoot is kept: 2.3 in a clip of length 2 continues at 0.3. A clip of zero length
      // stops even when looping.
      t = std::fmod(t, length);
    } else {
      playing_ = false;
      t = 0;
    }
  }
  time_ = static_cast<float>(t);
}

void AudioSettings::Reset() { ++System().resets; }
int AudioSettings::resetCount() { return System().resets; }

}  // namespace engine
