#pragma once
// The travel speech bubble over the partner: a tap punches it and lets the partner start the
// trip. It wins every tap (layer 2147483647).
#include <climits>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tween.h"
#include "world/characters/Partner.h"
#include "world/touch/ITouchable.h"

class Speech_Travel : public engine::Component, public ITouchable {
 public:
  engine::Handle<Partner> _partner;
  engine::Handle<engine::SortingGroup> _sortingGroup;

  template <class V>
  void Visit(V& v) {
    v("_partner", _partner);
    v("_sortingGroup", _sortingGroup);
  }

  void Awake() override;
  void OnDestroy() override;

  void Selected() override;
  void Deselected() override {}
  void Subscribe() override;
  int32_t GetLayer() override { return INT_MAX; }
  float GetYPos() override { return transform().position().y; }

 private:
  engine::tween::TweenPtr _selectedTweener;
};
