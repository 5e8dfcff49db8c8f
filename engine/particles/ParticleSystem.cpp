/*
 * Simulates particle lifetimes frame by frame, without drawing. Enabled systems register with one
 * stepper per engine, whose frame hook calls Simulate with the scaled frame time. Play only arms
 * the emission; Simulate then ages and removes particles, emits new ones, settles the playing
 * state and lastly raises the arrival events. UIParticle passes its calls on to the systems on and
 * below its object.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

class ParticleStep {
 public:
  ParticleStep() {
    // The hook captures this, so the stepper must stay at the same address while the hook is
    // registered.
    Engine::Get().AddFrameHook([this] { Step(); });
  }
  void Add(ParticleSystem* s) { systems_.emplace_back(s); }
  void Remove(ParticleSystem* s) {
    // Handles whose system no longer exists are swept out along with s.
    std::erase_if(systems_, [s](const Handle<ParticleSystem>& h) { return !h || h.Get() == s; });
  }
  void Step() {
    const double dt = Time::deltaTime();
    // Arrival handlers run inside Simulate and may enable or disable systems, which changes
    // systems_. The loop walks a copy for that reason, and a system added during the step is first
    // stepped in the next frame.
    auto snapshot = systems_;
    for (auto& h : snapshot)
      if (ParticleSystem* s = h.Get(); s && s->IsActiveAndEnabled()) s->Simulate(dt * s->simulationSpeed);
  }

 private:
  std::vector<Handle<ParticleSystem>> systems_;
};

ParticleStep& Stepper() { return Engine::Get().Service<ParticleStep>(); }

}  // namespace

void ParticleSystem::Awake() { Stepper(); }

void ParticleSystem::OnEnable() {
  Stepper().Add(this);
  // Children are left out because each one decides by its own playOnAwake.
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  // Unlike Stepper(), this does nothing when no engine is current.
  if (Engine* e = Engine::Current()) e->Service<ParticleStep>().Remove(this);
}

// Collects the systems of all descendants in one flat list, without those on this object. Callers
// pass false to each, as recursing again would reach deeper systems more than once.
std::vector<ParticleSystem*> ParticleSystem::Children() const {
  std::vector<ParticleSystem*> out;
  for (std::size_t i = 0; i < gameObject()->childCount(); ++i)
    for (ParticleSystem* p : gameObject()->child(i)->GetComponentsInChildren<ParticleSystem>(true)) out.push_back(p);
  return out;
}

void ParticleSystem::Play(bool withChildren) {
  playing_ = true;
  emitting_ = true;
  // Re-arms the burst, which Simulate emits at its next step. Particles still alive from an
  // earlier run are kept.
  burstDone_ = false;
  time_ = 0;
  emitCarry_ = 0;
  ++playCount_;
  if (withChildren)
    for (ParticleSystem* c : Children()) c->Play(false);
}

void ParticleSystem::Stop(bool withChildren) {
  emitting_ = false;
  // With particles still out, the system counts as playing until Simulate has removed the last
  // one.
  if (particles_.empty()) playing_ = false;
  if (withChildren)
    for (ParticleSystem* c : Children()) c->Stop(false);
}

void ParticleSystem::Clear(bool withChildren) {
  particles_.clear();
  if (!emitting_) playing_ = false;
  if (withChildren)
    for (ParticleSystem* c : Children()) c->Clear(false);
}

void ParticleSystem::FollowAnchor() {
  if (const GameObject* a = anchor.Get()) transform().SetPosition(a->transform().position());
}

void ParticleSystem::Add(int count) {
  // Moves to the anchor first, so that new particles start from its present position.
  FollowAnchor();
  const Vector3 at = transform().position();
  // What exceeds the cap is dropped, not postponed: with 998 alive and a cap of 1000, a count of 5
  // adds 2.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i)
    particles_.push_back({0.0f, startLifetime > 0 ? startLifetime : 0.0f, at, Time::frameCount(), false, at});
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  Add(count);
  // Leaves emitting_ alone, so neither burst nor rate starts; Simulate clears playing_ again once
  // the particles are gone.
  playing_ = true;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (emitting_ || !particles_.empty()) return true;
  if (withChildren)
    for (ParticleSystem* c : Children())
      if (c->IsAlive(false)) return true;
  return false;
}

std::vector<Vector3> ParticleSystem::ParticlePositions() const {
  std::vector<Vector3> out;
  const GameObject* target = attractor.Get();
  const Vector3 end = target ? target->transform().position() : Vector3{};
  for (const auto& p : particles_) {
    if (p.placed) {
      out.push_back(p.position);
      continue;
    }
    if (!target) {
      out.push_back(p.start);
      continue;
    }
    // A particle aged 0.5 s of 2 s is a quarter of the way to the attractor. A lifetime of zero
    // puts it at the end and avoids the division.
    const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    out.push_back(Vector3::Lerp(p.start, end, t));
  }
  return out;
}

int ParticleSystem::GetParticles(std::vector<Vector3>& buffer) const {
  const std::vector<Vector3> all = ParticlePositions();
  const std::size_t n = std::min(buffer.size(), all.size());
  std::copy_n(all.begin(), n, buffer.begin());
  return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Vector3>& positions, int count) {
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size.
  const std::size_t n = std::min({static_cast<std::size_t>(std::max(count, 0)), positions.size(), particles_.size()});
  for (std::size_t i = 0; i < n; ++i) {
    particles_[i].placed = true;
    particles_[i].position = positions[i];
  }
}

void ParticleSystem::Simulate(double dt) {
  if (playing_) FollowAnchor();
  // Age the particles; those born in this frame start counting next frame.
  const int64_t frame = Time::frameCount();
  std::vector<int> arrivedNow;
  int index = 0;
  for (auto it = particles_.begin(); it != particles_.end();) {
    if (it->bornFrame == frame) {
      ++it;
      // Skipped particles count too, so that the index stays equal to the position in the list.
      ++index;
      continue;
    }
    it->age += static_cast<float>(dt);
    // The small tolerance keeps rounding in the summed age from costing a particle an extra frame.
    if (it->age + 1e-6f >= it->lifetime) {
      // The index refers to the list as it was before this step's removals: if the two oldest
      // arrive together, 0 and 1 are reported, not 0 twice.
      if (attractor) arrivedNow.push_back(index);
      it = particles_.erase(it);
    } else {
      ++it;
    }
    ++index;
  }
  // A lowered cap takes the oldest particles above it away.
  if (maxParticles >= 0 && static_cast<int>(particles_.size()) > maxParticles)
    particles_.erase(particles_.begin(), particles_.begin() + (static_cast<int>(particles_.size()) - maxParticles));
  // Emission.
  if (emitting_) {
    if (!burstDone_) {
      burstDone_ = true;
      Add(burst);
    }
    time_ += static_cast<float>(dt);
    if (rateOverTime > 0) {
      // The fraction left over is carried to the next step. At 10 per second and steps of 0.125 s,
      // each step adds 1.25, so four steps emit 1, 1, 1 and 2.
      emitCarry_ += rateOverTime * dt;
      const int n = static_cast<int>(std::floor(emitCarry_ + 1e-9));
      emitCarry_ -= n;
      Add(n);
    }
    // Tested after emitting, so the step that reaches the duration still emits its share.
    if (!looping && time_ + 1e-6f >= duration) emitting_ = false;
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
  // Raised once the list and flags are settled, so a handler may call Play, Emit or Clear without
  // disturbing the loops above. The counter goes up first, so arrivedCount() already includes the
  // arrival being reported.
  for (int i : arrivedNow) {
    ++arrived_;
    particleArrived.Invoke(i);
  }
}

std::vector<ParticleSystem*> UIParticle::particles() const {
  return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void UIParticle::Play() {
  // The list already holds the descendants; passing true would restart nested systems again and
  // count their plays twice.
  for (ParticleSystem* p : particles()) p->Play(false);
}

void UIParticle::Stop() {
  for (ParticleSystem* p : particles()) p->Stop(false);
}

bool UIParticle::IsAlive() const {
  for (ParticleSystem* p : particles())
    if (p->IsAlive(false)) return true;
  return false;
}

}  // namespace engine
