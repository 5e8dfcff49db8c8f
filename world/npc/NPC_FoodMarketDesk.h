#pragma once
// The information-desk clerk: present once the tutorial was skipped or its desk lesson
// ("Tutorial_04_Content_04") is clear; a tap opens the popup "Management_Infodesk".
#include "engine/core/HandleJson.h"
#include "engine/particles/ParticleSystem.h"
#include "world/npc/NPC.h"

class NPC_FoodMarketDesk : public NPC {
 public:
  static constexpr float kFocusX = 5, kFocusY = 1.5f;

  engine::Handle<engine::ParticleSystem> _lvUpEffect;

  template <class V>
  void Visit(V& v) {
    NPC::Visit(v);
    v("_lvUpEffect", _lvUpEffect);
  }

  void Awake() override;
  void Start() override;
  void Selected() override;
  void Init();
  void ShotEffect();
};
