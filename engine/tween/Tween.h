#pragma once
// Tweens: values changed over time, stepped once a frame by the host (a frame hook, before the
// components' Update).
//
// Timing rules (exact to the frame; the shapes of curves are approximate):
// - A tween never advances in the frame it was created, restarted or resumed in. From the next
//   frame on, every frame adds that frame's delta (scaled game time, or unscaled with
//   SetUpdate(true)). So a tween restarted from another tween's callback starts a frame later,
//   whichever of the two the host steps first.
// - A delay is waited out first; time left over in the frame that ends it goes into the tween.
// - A tween completes in the first frame in which its elapsed time reaches its duration (times its
//   loops); OnComplete runs in that frame, after OnUpdate. A duration of 0 completes at the first
//   step. Killed or completed tweens are removed (unless SetAutoKill(false) keeps them for a
//   Restart).
// - Loops: Restart plays again from the start; Yoyo plays back and forth; -1 loops forever.
//   OnStepComplete runs at the end of every loop.
// - Start values are taken from the target when the tween first advances (after its delay), so
//   a chain of tweens on one property continues from where the previous left off.
// - Speed-based tweens read their "duration" as units per second; the real duration is the
//   distance to the end value divided by it, fixed when the tween starts.
// - A tween with a target is killed, without completing, once the target is destroyed.
// - In a sequence, children are placed on one timeline (Append after the previous end, Join at
//   the previous start, Insert at a time). A frame that crosses several children plays each of
//   them to its end or up to the frame's point in order, so nothing is skipped: callbacks
//   inserted at a time run in the frame whose step reaches that time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType { Restart, Yoyo };

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // ---- settings
  TweenPtr SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);
  TweenPtr SetEase(AnimationCurve curve);
  TweenPtr SetDelay(float seconds);
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenPtr SetAutoKill(bool autoKill);
  // true: unscaled time (runs while the game's time scale is 0).
  TweenPtr SetUpdate(bool ignoreTimeScale);
  TweenPtr SetSpeedBased(bool speedBased = true);
  TweenPtr SetId(std::string id);
  // Kill(target) finds the tween; it dies with the target.
  TweenPtr SetTarget(const Object* target);
  TweenPtr OnStart(std::function<void()> fn);
  TweenPtr OnUpdate(std::function<void()> fn);
  TweenPtr OnStepComplete(std::function<void()> fn);
  TweenPtr OnComplete(std::function<void()> fn);
  TweenPtr OnKill(std::function<void()> fn);

  // ---- control
  TweenPtr Pause();
  TweenPtr Play();
  void TogglePause();
  // Back to the start (start values shown at once) and playing; the delay is waited again.
  void Restart(bool includeDelay = true);
  // Back to the start and paused.
  void Rewind(bool includeDelay = true);
  // Jumps to the end: OnUpdate, OnStepComplete and OnComplete run. Infinite loops do nothing.
  void Complete();
  // Removes the tween; with complete, it first jumps to its end (as Complete).
  void Kill(bool complete = false);
  // Moves to a position on the timeline (seconds, loops included) without the delay.
  void Goto(float position, bool andPlay = false);

  // ---- state
  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool IsSequenced() const { return sequenced_; }
  bool IsStarted() const { return started_; }
  // One loop's duration; with loops, the whole (infinity for infinite loops).
  double Duration(bool includeLoops = true) const;
  double Elapsed(bool includeLoops = true) const;
  double delay() const { return delay_; }
  int Loops() const { return loops_; }
  int CompletedLoops() const { return completedLoops_; }
  const std::string& id() const { return id_; }
  const void* target() const { return targetId_; }
  bool HasDeadTarget() const { return targetToken_ && !targetToken_->alive; }

 protected:
  explicit Tween(double duration) : duration_(duration) {}
  // Takes the start values from the target (and fixes a speed-based duration).
  virtual void Startup() {}
  // Shows the state at the eased fraction of one loop.
  virtual void Apply(float eased) { (void)eased; }
  // Shows the state at a time within one loop; sequences place their children here.
  virtual void Render(double localTime, bool forward);
  // A new loop of Restart type begins (sequences rewind their children).
  virtual void OnLoopRestart() {}
  // Rewinds to the start state (Restart, Rewind).
  virtual void RenderStart();

  float EasedAt(double localTime) const;
  bool speedBased() const { return speedBased_; }
  double duration_;

 private:
  friend class Sequence;
  friend class TweenRunner;

  void Step(double dt);  // top-level step
  void EnsureStarted();
  void GotoPosition(double position);
  void MarkKilled();
  void Fire(const std::function<void()>& fn);

  double delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = kDefaultEase;
  float overshoot_ = kDefaultOvershoot;
  float period_ = 0;
  std::optional<AnimationCurve> curve_;
  bool autoKill_ = true;
  bool unscaled_ = false;
  bool speedBased_ = false;
  std::string id_;
  const void* targetId_ = nullptr;
  std::shared_ptr<LifeToken> targetToken_;

  double position_ = 0;
  double delayElapsed_ = 0;
  int completedLoops_ = 0;
  int currentLoop_ = 0;
  bool started_ = false;
  bool playing_ = true;
  bool complete_ = false;
  bool killed_ = false;
  bool sequenced_ = false;
  int64_t creationFrame_ = 0;

  std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

  template <class T, class... A>
  friend std::shared_ptr<T> Make(A&&... args);
};

// A timeline of tweens, intervals and callbacks played as one tween.
class Sequence : public Tween {
 public:
  SequencePtr Append(const TweenPtr& tween);
  // At the start of the most recently appended or inserted tween.
  SequencePtr Join(const TweenPtr& tween);
  SequencePtr Insert(float atTime, const TweenPtr& tween);
  SequencePtr AppendInterval(float seconds);
  SequencePtr PrependInterval(float seconds);
  SequencePtr AppendCallback(std::function<void()> callback);
  SequencePtr InsertCallback(float atTime, std::function<void()> callback);

  std::size_t ItemCount() const { return items_.size(); }

 protected:
  Sequence() : Tween(0) {}
  void Startup() override {}
  void Render(double localTime, bool forward) override;
  void OnLoopRestart() override;
  void RenderStart() override;

 private:
  friend class Tween;
  template <class T, class... A>
  friend std::shared_ptr<T> Make(A&&... args);

  struct Item {
    double start = 0;
    TweenPtr tween;
    std::function<void()> callback;
  };
  void RenderForward(double localTime);
  bool Adopt(const TweenPtr& tween);
  double Span(const Item& item) const;
  SequencePtr Self();

  std::vector<Item> items_;
  double lastStart_ = 0;
  double lastLocal_ = -1;  // nothing rendered yet in this loop
};

// Creates a tween registered with the current host's runner.
template <class T, class... A>
std::shared_ptr<T> Make(A&&... args);

namespace detail {
void Register(const TweenPtr& tween);
int64_t CurrentFrame();
}  // namespace detail

template <class T, class... A>
std::shared_ptr<T> Make(A&&... args) {
  std::shared_ptr<T> t(new T(std::forward<A>(args)...));
  static_cast<Tween*>(t.get())->creationFrame_ = detail::CurrentFrame();
  detail::Register(t);
  return t;
}

// ---- the host's tween list

// A new empty sequence.
SequencePtr MakeSequence();
// Kills every tween with that target (or id); returns how many.
int Kill(const void* target, bool complete = false);
int KillById(const std::string& id, bool complete = false);
int KillAll(bool complete = false);
// Whether an active top-level tween has that target.
bool IsTweening(const void* target);
// Active top-level tweens (sequence children not counted).
int ActiveCount();

}  // namespace engine::tween
