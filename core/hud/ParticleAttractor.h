#pragma once
// Pulls the particles of the particle system on its object toward _target each frame: from afar
// by an unclamped spherical interpolation at _particleSpeed per second, within kNearDistance
// straight on at kNearSpeed units a second, landing exactly on the destination. The destination is
// the target's screen point as a local point of _parentRect (z = 0).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"

namespace engine {
class ParticleSystem;
}

class ParticleAttractor : public engine::Component {
 public:
  static constexpr float kNearDistance = 3.0f;
  static constexpr float kNearSpeed = 15.0f;

  engine::Handle<engine::GameObject> _target;
  float _particleSpeed = 1.0f;
  engine::Handle<engine::GameObject> _parentRect;

  template <class V>
  void Visit(V& v) {
    v("_target", _target);
    v("_particleSpeed", _particleSpeed);
    v("_parentRect", _parentRect);
  }

  void Awake() override;
  void Update() override;

  // Starts emitting at most count particles at emitPos.
  void Emit(int count, engine::Vector3 emitPos);
  bool IsPlaying() const;
  engine::Vector3 destPos() const { return _destPos; }

  // One particle's move this frame toward dest (the target's world position decides the range).
  static engine::Vector3 Step(engine::Vector3 particle, engine::Vector3 targetWorld, engine::Vector3 dest,
                              float particleSpeed, float dt);

 private:
  void ComputeDestination();

  engine::Handle<engine::ParticleSystem> _ps;
  std::vector<engine::Vector3> _particles;
  engine::Vector3 _destPos;
  int _numParticlesAlive = 0;
};
