#pragma once
// Particle systems as simulated lifetimes: nothing is drawn, but every particle lives its
// lifetime, so a system is alive while it emits or holds particles, as effect pools need.
//
// Play starts emitting for `duration` seconds (forever when looping): `burst` particles at once
// at the first step, then `rateOverTime` per second. Emit(n) adds n particles now. Each particle
// lives `startLifetime` seconds of scaled game time (stepped once a frame, from the frame after
// it was born). With an attractor set, particles travel from the system's position to the
// attractor's over their lifetime and raise `particleArrived` when they get there (flying icons).
// Play, Stop and IsAlive include the child systems, as the engine does. `simulationSpeed` scales
// the time a system steps (ageing and emission); `maxParticles` caps the particles alive, and a
// lowered cap takes the oldest above it away at the next step. With an anchor set, the system's
// object follows the anchor's position while it plays. GetParticles and SetParticles read and
// move the live particles: a moved particle stays where it was put (no longer drawn by the
// attractor's path) until it is moved again or its lifetime ends.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  float duration = 1.0f;
  bool looping = false;
  float startLifetime = 1.0f;
  float rateOverTime = 0.0f;
  int burst = 0;
  int maxParticles = 1000;
  float simulationSpeed = 1.0f;
  bool playOnAwake = false;
  int sortingOrder = 0;  // of the system's renderer
  Handle<GameObject> attractor;
  Handle<GameObject> anchor;
  std::string sprite;  // the particles' sprite
  Color startColor = Color::White();  // the colour particles are born with

  // Index of the arriving particle among those alive (0 is the oldest).
  Event<int> particleArrived;

  template <class V>
  void Visit(V& v) {
    v("duration", duration);
    v("looping", looping);
    v("startLifetime", startLifetime);
    v("rateOverTime", rateOverTime);
    v("burst", burst);
    v("maxParticles", maxParticles);
    v("simulationSpeed", simulationSpeed);
    v("playOnAwake", playOnAwake);
    v("sortingOrder", sortingOrder);
    v("attractor", attractor);
    v("anchor", anchor);
    v("sprite", sprite);
    v("startColor", startColor);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Play(bool withChildren = true);
  // Stops emitting; particles already out live on.
  void Stop(bool withChildren = true);
  // Removes every particle.
  void Clear(bool withChildren = true);
  void Emit(int count);
  bool IsAlive(bool withChildren = true) const;
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }
  int playCount() const { return playCount_; }
  int arrivedCount() const { return arrived_; }
  // Positions of the live particles, oldest first.
  std::vector<Vector3> ParticlePositions() const;
  // Writes the positions of up to buffer.size() live particles, oldest first; returns how many.
  int GetParticles(std::vector<Vector3>& buffer) const;
  // Moves the first count live particles to positions (count is cut to both sizes).
  void SetParticles(const std::vector<Vector3>& positions, int count);

  // One frame of simulation (called by the host's particle step).
  void Simulate(double dt);

 private:
  struct Particle {
    float age = 0;
    float lifetime = 1;
    Vector3 start;
    int64_t bornFrame = 0;
    bool placed = false;
    Vector3 position;
  };
  std::vector<ParticleSystem*> Children() const;
  void Add(int count);
  void FollowAnchor();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool burstDone_ = false;
  float time_ = 0;
  double emitCarry_ = 0;
  int playCount_ = 0;
  int arrived_ = 0;
};

// A UI particle: renders the particle systems of its object and below inside a screen canvas,
// scaled as a whole.
class UIParticle : public Component {
 public:
  float scale = 1.0f;

  template <class V>
  void Visit(V& v) {
    v("scale", scale);
  }

  // The systems it renders: its object's and its descendants', in order.
  std::vector<ParticleSystem*> particles() const;
  void Play();
  void Stop();
  bool IsAlive() const;
};

}  // namespace engine
