#pragma once
// The curtain: two curtains (the second a mirror image of the first) close, idle while the
// screen is covered, and open again. The curtains' animation on their first track is kept here
// as state (name, looping, speed).
#include <array>
#include <string>
#include <vector>

#include "core/transitions/TransitionBase.h"
#include "engine/core/HandleJson.h"

class Transition_Curtain : public TransitionBase {
 public:
  static constexpr float kCloseWaitSeconds = 1.0f;
  static constexpr float kHoldSeconds = 1.0f;
  static constexpr float kOpenWaitSeconds = 1.0f;
  // The canvas width the curtains are drawn for.
  static constexpr float kDesignWidth = 1920.0f;

  struct Track {
    std::string animation;
    bool loop = false;
    float timeScale = 1.0f;
    int plays = 0;
  };

  std::vector<engine::Handle<engine::GameObject>> _curtains;
  float _animSpeed = 1.0f;

  template <class V>
  void Visit(V& v) {
    v("_curtains", _curtains);
    v("_animSpeed", _animSpeed);
  }

  // The first track of curtain i (0 or 1).
  const Track& CurtainTrack(std::size_t i) const { return _tracks.at(i); }

 protected:
  void BuildSequences() override;

 private:
  void PlayBoth(const char* animation, bool loop);
  std::array<Track, 2> _tracks;
};
