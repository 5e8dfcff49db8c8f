#pragma once
// A pond: a tap punches it and, unless a character is using it, restarts each animator in
// "Idle_3" until it meets one still playing "Interaction".
#include "housing/furniture/SpineFurniture.h"

class Furniture_Pond : public SpineFurniture {
 public:
  template <class V>
  void Visit(V& v) {
    SpineFurniture::Visit(v);
  }

  void Init(std::shared_ptr<Json_Client_PlacementFurniture> record) override;
  void PlayIdle(CharacterController* character, SpineAnim anim) override;
  void PlayInteraction(CharacterController* character, SpineAnim anim) override;
  void Selected() override;
  void Deselected() override {}
  bool IsInteraction() const { return _isInteraction; }

 private:
  bool _isInteraction = false;
};
