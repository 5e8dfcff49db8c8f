/*
 * Drives tweens from the engine's frame hook and turns elapsed time into loops, eased values and
 * callbacks. The runner steps top-level tweens; each spends its delay first and then moves through
 * GotoPosition, which renders the new position. A sequence is itself a tween whose rendering
 * positions its children, so children leave the runner's list and take their time from the parent
 * alone. Callbacks may kill, rewind or extend tweens in the middle of a step, which is why methods
 * hold a shared pointer to themselves and test killed_ again after calling out.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/host/Engine.h"
#include "engine/time/Time.h"

namespace engine::tween {
namespace {
// Elapsed times are sums of frame deltas: a tolerance keeps exact multiples exact.
constexpr double kEps = 1e-6;
// The length of an endless tween; no finite position reaches it, so such a tween never counts as
// ended.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
}  // namespace

// ---- the runner: one per host, stepped by a frame hook

class TweenRunner {
 public:
  // The hook captures this, so the runner must stay at its address for as long as the engine calls
  // the hook.
  TweenRunner() {
    Engine::Get().AddFrameHook([this] { Step(); });
  }

  // The list shares ownership, so a tween keeps running when its creator drops the pointer. Prune
  // releases it.
  void Add(const TweenPtr& t) { tweens_.push_back(t); }

  void Step() {
    const int64_t frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Tweens made during this pass wait for the next frame anyway.
    auto snapshot = tweens_;
    // Walking the copy also keeps the iteration valid when a callback adds or kills tweens, as
    // both change tweens_. The flags are tested at each turn because an earlier callback may have
    // set them. A tween made in frame 10 first moves in frame 11.
    for (auto& t : snapshot) {
      if (t->killed_ || t->sequenced_ || t->creationFrame_ >= frame) continue;
      t->Step(t->unscaled_ ? unscaled : scaled);
    }
    Prune();
  }

  void Prune() {
    std::erase_if(tweens_, [](const TweenPtr& t) { return t->killed_ || t->sequenced_; });
  }

  // Kills through a copy, since Kill may run callbacks that change the list. Tweens which those
  // callbacks add are not visited. The result counts the tweens killed here, not the children of a
  // killed sequence.
  template <class F>
  int ForEachMatching(F match, bool complete) {
    auto snapshot = tweens_;
    int n = 0;
    for (auto& t : snapshot) {
      if (t->killed_ || t->sequenced_ || !match(*t)) continue;
      t->Kill(complete);
      ++n;
    }
    Prune();
    return n;
  }

  std::vector<TweenPtr> tweens_;
};

namespace {
TweenRunner& Runner() { return Engine::Get().Service<TweenRunner>(); }
}  // namespace

namespace detail {
void Register(const TweenPtr& tween) { Runner().Add(tween); }
int64_t CurrentFrame() { return Time::frameCount(); }
}  // namespace detail

// ---- settings

TweenPtr Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  ease_ = ease;
  overshoot_ = overshootOrAmplitude;
  period_ = period;
  // EasedAt prefers a curve whenever one is set, so it has to go for the named ease to take
  // effect.
  curve_.reset();
  return shared_from_this();
}
TweenPtr Tween::SetEase(AnimationCurve curve) {
  curve_ = std::move(curve);
  return shared_from_this();
}
TweenPtr Tween::SetDelay(float seconds) {
  delay_ = seconds > 0 ? seconds : 0;
  return shared_from_this();
}
TweenPtr Tween::SetLoops(int loops, LoopType type) {
  // Any negative count becomes -1, meaning endless, and 0 becomes 1, because GotoPosition uses
  // loops_ - 1 as the index of the last loop.
  loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  loopType_ = type;
  return shared_from_this();
}
TweenPtr Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return shared_from_this();
}
TweenPtr Tween::SetUpdate(bool ignoreTimeScale) {
  unscaled_ = ignoreTimeScale;
  return shared_from_this();
}
TweenPtr Tween::SetSpeedBased(bool speedBased) {
  speedBased_ = speedBased;
  return shared_from_this();
}
TweenPtr Tween::SetId(std::string id) {
  id_ = std::move(id);
  return shared_from_this();
}
TweenPtr Tween::SetTarget(const Object* target) {
  targetId_ = target;
  // A null target clears the token too, so that the pointer and the token stay in step.
  targetToken_ = target ? target->Token() : nullptr;
  return shared_from_this();
}
TweenPtr Tween::OnStart(std::function<void()> fn) {
  onStart_ = std::move(fn);
  return shared_from_this();
}
TweenPtr Tween::OnUpdate(std::function<void()> fn) {
  onUpdate_ = std::move(fn);
  return shared_from_this();
}
TweenPtr Tween::OnStepComplete(std::function<void()> fn) {
  onStepComplete_ = std::move(fn);
  return shared_from_this();
}
TweenPtr Tween::OnComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return shared_from_this();
}
TweenPtr Tween::OnKill(std::function<void()> fn) {
  onKill_ = std::move(fn);
  return shared_from_this();
}

// ---- control

TweenPtr Tween::Pause() {
  playing_ = false;
  return shared_from_this();
}
TweenPtr Tween::Play() {
  if (!killed_ && !playing_) {
    playing_ = true;
    // A resumed tween waits for the next frame, like a new one. Calling Play on a running tween
    // leaves the frame alone and costs it no step.
    creationFrame_ = detail::CurrentFrame();
  }
  return shared_from_this();
}
void Tween::TogglePause() {
  if (killed_) return;
  if (playing_) Pause();
  else Play();
}

void Tween::Restart(bool includeDelay) {
  if (killed_) return;
  // Rewind leaves the tween paused, so playing_ is set after it.
  Rewind(includeDelay);
  playing_ = true;
  creationFrame_ = detail::CurrentFrame();
}

// Leaves started_ as it is, so Startup and onStart_ do not run a second time. A tween that has not
// started has nothing to put back and is not rendered.
void Tween::Rewind(bool includeDelay) {
  if (killed_) return;
  position_ = 0;
  completedLoops_ = 0;
  currentLoop_ = 0;
  complete_ = false;
  delayElapsed_ = includeDelay ? 0 : delay_;
  playing_ = false;
  if (started_) RenderStart();
}

// Skips what is left of the delay and jumps to the end of the last loop, firing the callbacks of
// the loops in between. An endless tween has no end to jump to and is left alone.
void Tween::Complete() {
  if (killed_ || complete_ || loops_ < 0) return;
  auto keep = shared_from_this();
  delayElapsed_ = delay_;
  GotoPosition(Duration(true));
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  auto keep = shared_from_this();
  if (complete) Complete();
  // With autoKill_ set, Complete may already have killed the tween; the test keeps onKill_ from
  // firing twice.
  if (!killed_) MarkKilled();
}

void Tween::Goto(float position, bool andPlay) {
  if (killed_) return;
  auto keep = shared_from_this();
  delayElapsed_ = delay_;
  // Going back means replaying from zero. With 4 loops of 2 s, moving from 5 to 3 resets to 0,
  // passes loop 0 again, including its onStepComplete_, and lands 1 s into loop 1.
  if (position_ > position) {
    complete_ = false;
    if (started_) RenderStart();
    completedLoops_ = 0;
    currentLoop_ = 0;
    position_ = 0;
  }
  GotoPosition(position < 0 ? 0 : position);
  if (andPlay && !killed_) Play();
}

// The flags are set before onKill_ runs, so a Kill from inside the callback returns at once. A
// sequence's direct items are flagged as well, without firing their own onKill_.
void Tween::MarkKilled() {
  killed_ = true;
  playing_ = false;
  if (auto* seq = dynamic_cast<Sequence*>(this))
    for (auto& item : seq->items_)
      if (item.tween) item.tween->killed_ = true;
  Fire(onKill_);
}

void Tween::Fire(const std::function<void()>& fn) {
  if (fn) {
    auto copy = fn;  // the callback may replace itself
    copy();
  }
}

double Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return duration_;
  if (loops_ < 0) return kInfinity;
  return duration_ * loops_;
}

// Within the current loop the count runs up to the full duration: after 3 loops of 2 s the
// position is 6, currentLoop_ is 2 and the result is 2, not 0.
double Tween::Elapsed(bool includeLoops) const {
  if (includeLoops) return position_;
  return position_ - static_cast<double>(currentLoop_) * duration_;
}

// A tween without duration is at its end at once, which also avoids dividing by zero.
float Tween::EasedAt(double localTime) const {
  const float t = duration_ > 0 ? static_cast<float>(std::clamp(localTime / duration_, 0.0, 1.0)) : 1.0f;
  if (curve_) return curve_->Evaluate(t);
  return Evaluate(ease_, t, overshoot_, period_);
}

void Tween::Render(double localTime, bool) { Apply(EasedAt(localTime)); }

void Tween::RenderStart() { Render(0, false); }

// ---- stepping

void Tween::EnsureStarted() {
  if (started_) return;
  // Set before the calls below, so that a callback which moves this tween does not start it again.
  started_ = true;
  Startup();
  Fire(onStart_);
}

void Tween::Step(double dt) {
  if (killed_ || !playing_ || complete_) return;
  auto keep = shared_from_this();
  if (HasDeadTarget()) {
    MarkKilled();
    return;
  }
  if (delayElapsed_ < delay_) {
    delayElapsed_ += dt;
    if (delayElapsed_ + kEps < delay_) return;
    // Time left over from the delay goes into the tween: with a delay of 0.5 and steps of 0.2, the
    // third step brings 0.6 and moves the tween by 0.1. The tolerance can make the remainder
    // slightly negative, hence the check that follows.
    dt = delayElapsed_ - delay_;
    if (dt < 0) dt = 0;
    delayElapsed_ = delay_;
  }
  GotoPosition(position_ + dt);
}

// Takes a position counted over all loops and splits it into a loop index and a time within that
// loop. For yoyo loops of 2 s, position 3.5 is loop 1 at 1.5, which runs backwards and renders
// 0.5. Loops skipped on the way are ended one by one first.
void Tween::GotoPosition(double position) {
  auto keep = shared_from_this();
  EnsureStarted();
  if (killed_) return;
  const double full = Duration(true);
  bool reachedEnd = false;
  if (position + kEps >= full) {
    position = full;
    reachedEnd = true;
  }
  // Must be read before position_ is overwritten.
  const bool forwardInTime = position >= position_;
  position_ = position;

  int loop;
  double local;
  // The end belongs to the last loop at its full length. Dividing would give the loop after it: 6
  // / 2 is 3, but three loops are numbered 0 to 2.
  if (reachedEnd) {
    loop = loops_ - 1;
    local = duration_;
  } else if (duration_ > 0) {
    loop = static_cast<int>(std::floor((position + kEps) / duration_));
    local = position - loop * duration_;
    // The tolerance may already have moved on to the next loop, which leaves local a hair below 0.
    if (local < 0) local = 0;
  } else {
    loop = 0;
    local = 0;
  }
  if (loops_ > 0 && loop > loops_ - 1) loop = loops_ - 1;

  // Kept so that the final onStepComplete_ fires only when this move finishes a loop that was not
  // counted before.
  const int before = completedLoops_;
  // Loops passed over in this step: each ends, and a restart loop begins from its start.
  for (int l = currentLoop_; l < loop && !killed_; ++l) {
    const bool backwards = loopType_ == LoopType::Yoyo && (l % 2 == 1);
    Render(backwards ? 0 : duration_, !backwards);
    completedLoops_ = l + 1;
    Fire(onStepComplete_);
    if (loopType_ == LoopType::Restart) OnLoopRestart();
  }
  if (killed_) return;
  currentLoop_ = loop;
  const bool backwards = loopType_ == LoopType::Yoyo && (loop % 2 == 1);
  // In a backwards loop, advancing time moves back along the timeline, so the direction flips.
  // Sequences depend on it to choose how they render.
  Render(backwards ? duration_ - local : local, backwards ? !forwardInTime : forwardInTime);
  if (killed_) return;
  Fire(onUpdate_);
  if (reachedEnd && !complete_ && !killed_) {
    completedLoops_ = loops_;
    if (completedLoops_ > before) Fire(onStepComplete_);
    // Set before onComplete_, so a Complete call from the callback does nothing. A sequenced tween
    // is not killed here, because its parent may rewind and play it again.
    complete_ = true;
    Fire(onComplete_);
    if (autoKill_ && !sequenced_ && !killed_) MarkKilled();
  }
}

// ---- sequences

SequencePtr Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

// Gives a tween at most one parent. Once sequenced_ is set the runner skips it and later drops it
// from its list, leaving the sequence's item to hold it.
bool Sequence::Adopt(const TweenPtr& tween) {
  if (!tween || tween.get() == this || tween->killed_ || tween->sequenced_) return false;
  tween->sequenced_ = true;
  tween->playing_ = true;
  return true;
}

double Sequence::Span(const Item& item) const {
  if (!item.tween) return 0;
  const double d = item.tween->loops_ < 0 ? item.tween->duration_ : item.tween->Duration(true);
  return item.tween->delay_ + d;
}

SequencePtr Sequence::Insert(float atTime, const TweenPtr& tween) {
  if (!Adopt(tween)) return Self();
  const double at = atTime > 0 ? atTime : 0;
  items_.push_back({at, tween, nullptr});
  // Join reads this start. Appending 1 s and 2 s and then joining 3 s gives starts 0, 1 and 1 and
  // a duration of 4.
  lastStart_ = at;
  duration_ = std::max(duration_, at + Span(items_.back()));
  return Self();
}

SequencePtr Sequence::Append(const TweenPtr& tween) { return Insert(static_cast<float>(duration_), tween); }

SequencePtr Sequence::Join(const TweenPtr& tween) { return Insert(static_cast<float>(lastStart_), tween); }

// Adds time without an item and leaves lastStart_ alone, so a following Join still lines up with
// the last tween.
SequencePtr Sequence::AppendInterval(float seconds) {
  if (seconds > 0) duration_ += seconds;
  return Self();
}

SequencePtr Sequence::PrependInterval(float seconds) {
  if (seconds <= 0) return Self();
  for (auto& item : items_) item.start += seconds;
  lastStart_ += seconds;
  duration_ += seconds;
  return Self();
}

SequencePtr Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(static_cast<float>(duration_), std::move(callback));
}

SequencePtr Sequence::InsertCallback(float atTime, std::function<void()> callback) {
  const double at = atTime > 0 ? atTime : 0;
  // An empty callback still takes its place on the timeline and does nothing.
  if (!callback) callback = [] {};
  items_.push_back({at, nullptr, std::move(callback)});
  duration_ = std::max(duration_, at);
  return Self();
}

void Sequence::Render(double localTime, bool forward) {
  auto keep = shared_from_this();
  if (forward) {
    // A long step is played in time order: up to every start and end of an item it passes, then
    // to its end point.
    std::vector<double> stops;
    // A negative lastLocal_ means that nothing has been played in this pass. Going from 0.5 to 1.8
    // over items at 0..1 and 1..2 stops once at 1, then at 1.8.
    const double from = lastLocal_ < 0 ? 0 : lastLocal_;
    for (const Item& item : items_) {
      for (double t : {item.start, item.start + Span(item)})
        if (t > from + kEps && t + kEps < localTime) stops.push_back(t);
    }
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    for (double t : stops) {
      if (!IsActive()) return;
      RenderForward(t);
    }
    if (IsActive()) RenderForward(localTime);
    return;
  }
  // Backwards, items are undone in reverse order of adding, so where two touch the same value the
  // earlier one has the last word. Callbacks have no tween and do not fire in this direction.
  for (std::size_t k = items_.size(); k-- > 0;) {
    Item& item = items_[k];
    if (!item.tween || item.tween->killed_ || !item.tween->started_ || item.tween->HasDeadTarget()) continue;
    Tween& t = *item.tween;
    const double childLocal = std::clamp(localTime - item.start - t.delay_, 0.0, Span(item) - t.delay_);
    if (childLocal < t.position_) {
      // Cleared so that the child can play to its end again when the sequence next moves forward.
      t.complete_ = false;
      if (childLocal <= kEps) {
        t.RenderStart();
        t.position_ = 0;
        t.completedLoops_ = 0;
        t.currentLoop_ = 0;
      } else {
        t.GotoPosition(childLocal);
      }
    }
  }
  lastLocal_ = localTime;
}

void Sequence::RenderForward(double localTime) {
  // Copied because a callback may rewind the sequence and change lastLocal_ during the loop.
  const double from = lastLocal_;
  // Timeline order; items that start together keep the order they were added in.
  std::vector<std::size_t> order(items_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [this](std::size_t a, std::size_t b) { return items_[a].start < items_[b].start; });
  for (std::size_t idx : order) {
    if (!IsActive()) return;
    if (idx >= items_.size()) break;
    Item& item = items_[idx];
    if (item.callback) {
      // Fires only when the step crosses the start: a callback at 1.0 runs on 0.8 to 1.2 but not
      // again on 1.0 to 1.4. After a restart lastLocal_ is -1, so one at 0 fires too.
      if (from < item.start - kEps && localTime + kEps >= item.start) {
        // Copied first, because the callback may add items, and growing items_ would move the one
        // being run.
        auto cb = item.callback;
        cb();
      }
      continue;
    }
    Tween& t = *item.tween;
    if (t.killed_ || t.HasDeadTarget()) continue;
    const double childLocal = localTime - item.start - t.delay_;
    if (childLocal + kEps < 0 && !t.started_) continue;
    const double clamped = std::clamp(childLocal, 0.0, Span(item) - t.delay_);
    // A finished child is not rendered again, or it would overwrite the value a later item is now
    // animating.
    if (t.complete_ && clamped + kEps >= t.Duration(true)) continue;
    t.GotoPosition(clamped);
  }
  lastLocal_ = localTime;
}

void Sequence::OnLoopRestart() { RenderStart(); }

void Sequence::RenderStart() {
  Render(0, false);
  // Render has just stored 0; -1 puts the playhead before the start so that callbacks at time 0
  // fire in the new pass.
  lastLocal_ = -1;
}

SequencePtr MakeSequence() { return Make<Sequence>(); }

// ---- the host's list

int Kill(const void* target, bool complete) {
  // Without this check, null could match tweens that have no target.
  if (!target) return 0;
  return Runner().ForEachMatching([target](const Tween& t) { return t.target() == target; }, complete);
}

int KillById(const std::string& id, bool complete) {
  return Runner().ForEachMatching([&id](const Tween& t) { return t.id() == id; }, complete);
}

int KillAll(bool complete) {
  return Runner().ForEachMatching([](const Tween&) { return true; }, complete);
}

// Looks at top-level tweens only: a target animated just by a sequence's child is not found.
bool IsTweening(const void* target) {
  for (const auto& t : Runner().tweens_)
    if (!t->IsSequenced() && t->IsActive() && !t->IsComplete() && t->target() == target) return true;
  return false;
}

int ActiveCount() {
  int n = 0;
  for (const auto& t : Runner().tweens_)
    if (!t->IsSequenced() && t->IsActive()) ++n;
  return n;
}

}  // namespace engine::tween
