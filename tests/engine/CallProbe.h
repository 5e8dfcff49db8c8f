#pragma once
// A component that writes every lifecycle call to a shared log ("A.Awake@3": who, call, frame)
// and can run a test's action inside any of them.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace enginetest {

class CallLog {
 public:
  struct Entry {
    std::string who;
    std::string call;
    int64_t frame;
  };

  void Add(std::string who, std::string call) {
    entries_.push_back({std::move(who), std::move(call), engine::Time::frameCount()});
  }
  void Note(std::string text) { Add(std::move(text), ""); }
  void Clear() { entries_.clear(); }
  const std::vector<Entry>& entries() const { return entries_; }

  // "A.Awake" for every entry (notes appear as their text), optionally only one object's.
  std::vector<std::string> Calls(std::string_view who = {}) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
      if (who.empty() || e.who == who) out.push_back(Text(e));
    return out;
  }
  // The calls made during one frame.
  std::vector<std::string> InFrame(int64_t frame) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
      if (e.frame == frame) out.push_back(Text(e));
    return out;
  }
  // Frame of the first "who.call", or -1.
  int64_t FirstFrame(std::string_view who, std::string_view call) const {
    for (const auto& e : entries_)
      if (e.who == who && e.call == call) return e.frame;
    return -1;
  }
  int Count(std::string_view who, std::string_view call) const {
    int n = 0;
    for (const auto& e : entries_)
      if (e.who == who && e.call == call) ++n;
    return n;
  }
  // Position of "who.call" in the log, or -1.
  int IndexOf(std::string_view text) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (Text(entries_[i]) == text) return static_cast<int>(i);
    return -1;
  }

 private:
  static std::string Text(const Entry& e) { return e.call.empty() ? e.who : e.who + "." + e.call; }
  std::vector<Entry> entries_;
};

class Probe : public engine::Component {
 public:
  Probe(CallLog& log, std::string who) : log_(&log), who_(std::move(who)) {}

  // Runs action inside the named call ("Awake", "Update", ...) each time it is made.
  Probe& On(const std::string& call, std::function<void(Probe&)> action) {
    actions_[call] = std::move(action);
    return *this;
  }
  const std::string& who() const { return who_; }
  int updates = 0;

  void Awake() override { Call("Awake"); }
  void OnEnable() override { Call("OnEnable"); }
  void Start() override { Call("Start"); }
  void FixedUpdate() override { Call("FixedUpdate"); }
  void Update() override {
    ++updates;
    Call("Update");
  }
  void LateUpdate() override { Call("LateUpdate"); }
  void OnDisable() override { Call("OnDisable"); }
  void OnDestroy() override { Call("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Call(paused ? "Pause" : "Unpause"); }
  void OnApplicationQuit() override { Call("Quit"); }

 private:
  void Call(const std::string& call) {
    log_->Add(who_, call);
    if (auto it = actions_.find(call); it != actions_.end() && it->second) it->second(*this);
  }
  CallLog* log_;
  std::string who_;
  std::map<std::string, std::function<void(Probe&)>> actions_;
};

// A live object named name with one probe of the same name.
inline Probe* MakeProbed(CallLog& log, const std::string& name, engine::GameObject* parent = nullptr) {
  auto* go = engine::GameObject::Create(name, parent);
  return go->AddComponent<Probe>(log, name);
}

}  // namespace enginetest
