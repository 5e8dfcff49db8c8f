#pragma once
// Restarting a furniture's animators in one state, from its start.
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"

inline void RestartAnimator(engine::Animator& animator, std::string_view state) {
  animator.Rebind();
  animator.Play(state);
}

inline void RestartAnimators(const std::vector<engine::Handle<engine::Animator>>& animators, std::string_view state) {
  for (const auto& h : animators)
    if (engine::Animator* a = h.Get()) RestartAnimator(*a, state);
}
