#pragma once
// Particle effects by kind, pooled per kind: a request reuses a finished system of that kind or
// instantiates the kind's template ("Effect/GameObject/<kind>" in the world under "Effect Parent",
// "Effect/UI/<kind>" on screen under "UIEffect Parent"). Nothing plays while the player data is
// loading.
#include <vector>

#include "core/EffectType.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class ParticleSystem;
class UIParticle;
}  // namespace engine

class EffectManager {
 public:
  void PlayEffect(engine::Vector2 targetPos, EffectType effect, float size = 1, int emitNum = 1, int sort = 0);
  void PlayUIEffect(engine::Vector2 targetPos, EffectType effect, float size = 1);
  engine::ParticleSystem* GetParticle(EffectType effect);
  engine::UIParticle* GetUIParticle(EffectType effect);
  engine::ParticleSystem* CreateParticle(EffectType effect);
  engine::UIParticle* CreateUIParticle(EffectType effect);
  // Forgets every pooled effect (scene change); the parents are found or made again on demand.
  void Clear();

  // The pool of a kind (tests and tools); null for kinds of the other space.
  const std::vector<engine::Handle<engine::ParticleSystem>>* ParticleList(EffectType effect) const;
  const std::vector<engine::Handle<engine::UIParticle>>* UIParticleList(EffectType effect) const;

 private:
  std::vector<engine::Handle<engine::ParticleSystem>>* WorldList(EffectType effect);
  std::vector<engine::Handle<engine::UIParticle>>* ScreenList(EffectType effect);

  engine::Handle<engine::GameObject> _effectParent;
  engine::Handle<engine::GameObject> _uiEffectParent;
  std::vector<engine::Handle<engine::ParticleSystem>> _leafList, _dustList, _disappearDustList, _spineDustList,
      _softDustList, _loveList, _starBurstList, _levelupCylinderList;
  std::vector<engine::Handle<engine::UIParticle>> _soleList, _warningList, _starBurstUIList;
};
