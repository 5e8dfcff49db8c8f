#pragma once
// The remodelable objects drawn as skeletons: the statues (skin = the equipped name with "Statue"
// replaced by "Skin", and one idle animation "Idle_01".."Idle_03" drawn per change and looped on
// every statue) and the buses (skin = the name with "Bus" replaced by "Skin"). An empty skin name
// changes nothing. The skin is set on each skeleton with its slots back to the setup pose.
#include <vector>

#include "engine/core/HandleJson.h"
#include "remodeling/objects/RemodelableObject.h"
#include "engine/animation/SkeletonRenderer.h"

class Remodelable_Statue : public RemodelableObject {
 public:
  std::vector<engine::Handle<engine::SkeletonRenderer>> _statueSpines;

  template <class V>
  void Visit(V& v) {
    v("_statueSpines", _statueSpines);
  }

  void SetType() override { Type = RemodelingDecoType::Statue; }
  void ChangeAppearance(int32_t index) override;
  // A star burst (5) at each statue + (-1, 6.5).
  void PlayChangedEffect() override;
};

class Remodelable_Bus : public RemodelableObject {
 public:
  std::vector<engine::Handle<engine::SkeletonRenderer>> _busSpines;

  template <class V>
  void Visit(V& v) {
    v("_busSpines", _busSpines);
  }

  void SetType() override { Type = RemodelingDecoType::Bus; }
  void ChangeAppearance(int32_t index) override;
  void PlayChangedEffect() override {}
};
