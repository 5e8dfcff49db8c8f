#pragma once
// Music and sound effects. This first form registers itself with the registry when its object is
// created; playback comes with the screen step.
#include "engine/core/Component.h"

class AudioManager : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  void Load();
  int LoadCalls() const { return loadCalls_; }

 private:
  int loadCalls_ = 0;
};
