#pragma once
// The fairy figure of the cauldron, answering its animation's events: NextPage sets the trigger
// "Page" on its own animator one time in two; Nod sets "Nod_02" or "Nod_01" (even odds) on the
// gray animator.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class CauldronFairy : public engine::Component {
 public:
  engine::Handle<engine::Animator> _grayAnim;

  template <class V>
  void Visit(V& v) {
    v("_grayAnim", _grayAnim);
  }

  void Awake() override;
  void NextPage();
  void Nod();

 private:
  engine::Handle<engine::Animator> _animator;
};
