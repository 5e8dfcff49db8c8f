/*
 * Keeps a clock for the current state and a store of parameters. Update adds frame time only while
 * a state name is set, and normalizedTime divides that clock by the state's length. Setting a
 * trigger or bool never changes the state.
 */
#include "engine/animation/Animator.h"

#include "engine/time/Time.h"

namespace engine {

void Animator::Awake() { current_ = defaultState; }

void Animator::Update() {
  if (!current_.empty()) time_ += Time::deltaTime();
}

void Animator::Rebind() {
  current_ = defaultState;
  time_ = 0;
  triggers_.clear();
  bools_.clear();
}

void Animator::Play(std::string_view stateName) {
  current_ = std::string(stateName);
  time_ = 0;
  ++playCount_;
}

void Animator::SetTrigger(std::string_view name) { triggers_.emplace(name); }

void Animator::ResetTrigger(std::string_view name) {
  if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const { return triggers_.find(name) != triggers_.end(); }

void Animator::SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }

bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

// Keeps the division in normalizedTime valid: an unknown state, or a length of 0 or less, counts
// as 1 second.
float Animator::LengthOf(const std::string& state) const {
  auto it = states.find(state);
  return it != states.end() && it->second > 0 ? it->second : 1.0f;
}

float Animator::normalizedTime() const { return current_.empty() ? 0.0f : time_ / LengthOf(current_); }

}  // namespace engine
