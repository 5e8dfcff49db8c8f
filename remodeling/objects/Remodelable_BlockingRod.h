#pragma once
// The stations' barrier rods: a change asks every station's rod controller to show the equipped
// rod (open stations only). It takes no start call: the controllers show the rod themselves when
// their station opens.
#include <vector>

#include "engine/core/HandleJson.h"
#include "remodeling/objects/RemodelableObject.h"
#include "restaurant/stations/BlockingRodController.h"

class Remodelable_BlockingRod : public RemodelableObject {
 public:
  std::vector<engine::Handle<BlockingRodController>> _controllers;

  template <class V>
  void Visit(V& v) {
    v("_controllers", _controllers);
  }

  void SetType() override { Type = RemodelingDecoType::BlockingRod; }
  void ChangeAppearance(int32_t index) override;
  // Dust (2.5) at each controller's current rod + (2, -1).
  void PlayChangedEffect() override;

 protected:
  bool ShowsOnStart() const override { return false; }
};
