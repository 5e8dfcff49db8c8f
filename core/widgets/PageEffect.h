#pragma once
// A page curl: after every frame's updates the page corner (this object) goes to the target's
// place, unturned. While the back's angle from the corner is between 0 and 90 degrees, the back
// turns by twice its complement, the fold mask sits halfway between corner and back turned by half
// that, and the shading sits on the mask turned a quarter turn further.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"

class PageEffect : public engine::Component {
 public:
  engine::Handle<engine::GameObject> mTrf_Back;
  engine::Handle<engine::GameObject> mTrf_LidMask;
  engine::Handle<engine::GameObject> mTrf_GradOutter;
  engine::Handle<engine::GameObject> mTrf_Target;

  template <class V>
  void Visit(V& v) {
    v("mTrf_Back", mTrf_Back);
    v("mTrf_LidMask", mTrf_LidMask);
    v("mTrf_GradOutter", mTrf_GradOutter);
    v("mTrf_Target", mTrf_Target);
  }

  void Awake() override;
  void LateUpdate() override;
};
