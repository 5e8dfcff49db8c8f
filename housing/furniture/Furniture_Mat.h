#pragma once
// A mat with two props: both shown at Init; a character using it with Use_Mat01 hides _props01,
// with Use_Mat02 _props02, and the prop comes back on release. The animators are not touched.
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "housing/furniture/SpineFurniture.h"

class Furniture_Mat : public SpineFurniture {
 public:
  engine::Handle<engine::GameObject> _props01;
  engine::Handle<engine::GameObject> _props02;

  template <class V>
  void Visit(V& v) {
    SpineFurniture::Visit(v);
    v("_props01", _props01);
    v("_props02", _props02);
  }

  void Init(std::shared_ptr<Json_Client_PlacementFurniture> record) override;
  void PlayIdle(CharacterController* character, SpineAnim anim) override;
  void PlayInteraction(CharacterController* character, SpineAnim anim) override;

 private:
  void ShowProp(SpineAnim anim, bool shown);
};
