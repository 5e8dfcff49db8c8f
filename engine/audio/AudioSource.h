#pragma once
// Sound sources: a clip, a volume and a loop flag. Nothing is heard; the playing flag follows the
// clip's length from the content manifest. Playback advances once a frame by the unscaled frame
// time (sound does not follow the game's time scale), from the frame after Play: a clip of
// length L stops in the first frame whose added time reaches L; a looping clip wraps around.
#include <cstdint>
#include <memory>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;

  template <class V>
  void Visit(V& v) {
    v("volume", volume);
    v("loop", loop);
    v("playOnAwake", playOnAwake);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // From the start (a source without a clip does not play).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return playing_ && !paused_; }
  float time() const { return time_; }
  int playCount() const { return playCount_; }

  // One frame of playback (called by the host's audio step).
  void Advance(double dt);

 private:
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  int playCount_ = 0;
  int64_t playFrame_ = -1;
};

// The audio system as a whole.
class AudioSettings {
 public:
  // Resets the audio output with its current configuration (sources keep their state).
  static void Reset();
  static int resetCount();
};

}  // namespace engine
