/*
 * Moves live particles by hand: each Update copies their positions out of the particle system,
 * passes them through Step and writes them back. ComputeDestination refreshes the shared _destPos
 * before that loop, so a moving target is followed, and once more when Emit starts a burst. Awake
 * has to run first, since it finds the particle system that the other methods use.
 */
#include "core/hud/ParticleAttractor.h"

#include <cmath>

#include "core/hud/FlyingIcons.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"

namespace {

float Dot(engine::Vector3 a, engine::Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Spherical interpolation of direction and linear interpolation of length, t not clamped.
engine::Vector3 SlerpUnclamped(engine::Vector3 a, engine::Vector3 b, float t) {
  const float la = a.Magnitude();
  const float lb = b.Magnitude();
  // A vector of almost no length has no direction to rotate, and dividing by its length would blow
  // up, so the plain interpolation takes over.
  if (la < 1e-6f || lb < 1e-6f) return engine::Vector3::Lerp(a, b, t);
  const engine::Vector3 na = a / la;
  const engine::Vector3 nb = b / lb;
  // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
  const float cosAngle = std::fmax(-1.0f, std::fmin(1.0f, Dot(na, nb)));
  const float angle = std::acos(cosAngle);
  // The length changes evenly while the direction turns: from 10 to 4 at t = 0.1 it is 9.4.
  const float length = la + (lb - la) * t;
  // For nearly equal directions sin(angle) is close to 0 and could not serve as the divisor below.
  if (angle < 1e-5f) return engine::Vector3::Lerp(na, nb, t) * length;
  const float s = std::sin(angle);
  const engine::Vector3 dir = na * (std::sin((1 - t) * angle) / s) + nb * (std::sin(t * angle) / s);
  return dir * length;
}

engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxDelta) {
  const engine::Vector3 d = to - from;
  const float dist = d.Magnitude();
  // Returning the destination itself prevents overshooting: at 15 units a second and a 0.02 s
  // frame the step is 0.3, so a particle 0.2 away lands exactly.
  if (dist <= maxDelta || dist == 0.0f) return to;
  return from + d / dist * maxDelta;
}

}  // namespace

void ParticleAttractor::Awake() {
  _ps = engine::Handle<engine::ParticleSystem>(gameObject()->GetComponent<engine::ParticleSystem>());
  // A rectangle that is already assigned wins; otherwise the grandparent is used, if there is one.
  if (!_parentRect)
    if (engine::Transform* parent = transform().parent())
      if (engine::Transform* grand = parent->parent())
        _parentRect = engine::Handle<engine::GameObject>(grand->gameObject());
}

void ParticleAttractor::ComputeDestination() {
  const engine::GameObject* target = _target.Get();
  const engine::GameObject* rect = _parentRect.Get();
  engine::Camera* camera = engine::Camera::main();
  // With the target, rectangle or main camera missing, _destPos keeps its last value.
  if (!target || !rect || !camera) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(target->transform().position());
  const engine::Vector2 local = flying_icons::ScreenToLocalInRect(*rect, screen.xy());
  _destPos = {local.x, local.y, 0};
}

engine::Vector3 ParticleAttractor::Step(engine::Vector3 particle, engine::Vector3 targetWorld, engine::Vector3 dest,
                                        float particleSpeed, float dt) {
  if (engine::Vector3::Distance(particle, targetWorld) < kNearDistance)
    return MoveTowards(particle, dest, kNearSpeed * dt);
  // The factor is a share of the remaining way, not a distance: speed 1 and a 0.02 s frame cover
  // 2% of it. A product above 1 would carry the particle past dest.
  return SlerpUnclamped(particle, dest, particleSpeed * dt);
}

void ParticleAttractor::Update() {
  engine::ParticleSystem* ps = _ps.Get();
  const engine::GameObject* target = _target.Get();
  if (!ps || !target) return;
  // Makes room for as many particles as the system may hold, with a negative maximum taken as 0.
  // Only the first _numParticlesAlive entries are moved and written back.
  _particles.assign(static_cast<std::size_t>(std::max(ps->maxParticles, 0)), engine::Vector3{});
  _numParticlesAlive = ps->GetParticles(_particles);
  ComputeDestination();
  const engine::Vector3 targetWorld = target->transform().position();
  const float dt = engine::Time::deltaTime();
  for (int i = 0; i < _numParticlesAlive; ++i)
    _particles[i] = Step(_particles[i], targetWorld, _destPos, _particleSpeed, dt);
  ps->SetParticles(_particles, _numParticlesAlive);
}

void ParticleAttractor::Emit(int count, engine::Vector3 emitPos) {
  ComputeDestination();
  transform().SetPosition(emitPos);
  if (engine::ParticleSystem* ps = _ps.Get()) {
    // This limit also sets the buffer size in the next Update.
    ps->maxParticles = count;
    ps->Play();
  }
}

bool ParticleAttractor::IsPlaying() const {
  const engine::ParticleSystem* ps = _ps.Get();
  return ps && ps->isPlaying();
}
