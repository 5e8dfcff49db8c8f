#pragma once
// An animator as state: named states with lengths, the current state and its normalised time,
// and the parameters (triggers and bools) that were set. Nothing is drawn.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
 public:
  // State lengths in seconds by name (editor-set); a state without a length has length 1.
  std::map<std::string, float> states;
  std::string defaultState;

  template <class V>
  void Visit(V& v) {
    v("states", states);
    v("defaultState", defaultState);
  }

  void Awake() override;
  void Update() override;

  // Back to the default state at time 0; the parameters are cleared.
  void Rebind();
  // Plays the state from its start.
  void Play(std::string_view stateName);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  const std::string& currentStateName() const { return current_; }
  // Time in the current state over its length (above 1 after its end).
  float normalizedTime() const;
  // How many times Play was called.
  int playCount() const { return playCount_; }

 private:
  float LengthOf(const std::string& state) const;
  std::string current_;
  float time_ = 0;
  int playCount_ = 0;
  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace engine
