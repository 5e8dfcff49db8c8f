/*
 * Start launches DemoTicker's routine, which advances ticks_, while DemoFrameCounter counts its
 * own FixedUpdate and Update calls; the two are linked only by a handle from counter to ticker.
 */
#pragma once
// The demo scene's components: a routine that logs at fixed intervals and a frame counter.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace town {

class DemoTicker : public engine::Component {
 public:
  void Start() override;
  int ticks() const { return ticks_; }
  // Passes the settings but not ticks_, so a visitor neither reads nor changes the running count.
  template <class V>
  void Visit(V& v) {
    v("_interval", _interval);
    v("_label", _label);
  }

 private:
  engine::Routine Tick();
  double _interval = 1.0;
  std::string _label = "tick";
  int ticks_ = 0;
};

class DemoFrameCounter : public engine::Component {
 public:
  void FixedUpdate() override { ++fixedSteps_; }
  void Update() override { ++frames_; }
  int frames() const { return frames_; }
  int fixedSteps() const { return fixedSteps_; }
  template <class V>
  void Visit(V& v) {
    v("_ticker", _ticker);
  }
  engine::Handle<DemoTicker> ticker() const { return _ticker; }

 private:
  // Neither count depends on this handle.
  engine::Handle<DemoTicker> _ticker;
  int frames_ = 0;
  int fixedSteps_ = 0;
};

void RegisterDemoComponents();

}  // namespace town
