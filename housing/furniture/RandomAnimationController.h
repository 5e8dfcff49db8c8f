#pragma once
// Plays a state on its animators now and then: while enabled, every _playTerm seconds (1 when not
// above 0) it draws a number in [0, 1) and, when it is below _probValue, restarts its own animator
// and every animator of _animators in _stateName.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/routine/Routine.h"

class RandomAnimationController : public engine::Component {
 public:
  std::string _stateName;
  float _probValue = 0;
  float _playTerm = 0;
  std::vector<engine::Handle<engine::Animator>> _animators;

  template <class V>
  void Visit(V& v) {
    v("_stateName", _stateName);
    v("_probValue", _probValue);
    v("_playTerm", _playTerm);
    v("_animators", _animators);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Play();

 private:
  engine::Routine PlayLoop();
  engine::Handle<engine::Animator> _animator;
  engine::RoutineHandle _routine;
};
