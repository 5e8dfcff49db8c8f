#pragma once
// Holding a gift box in "Present": the box gives at once and again every 0.225 s until released;
// the box's own checks keep it from giving while a present is flying or the gauge is filling.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Box_Present;

class PresentController : public engine::Component {
 public:
  static constexpr float _delay = 0.225f;

  template <class V>
  void Visit(V&) {}

  void StartIncrease(Box_Present* box);
  void EndIncrease();
  void OnDisable() override { EndIncrease(); }

  bool IsHolding() const { return _increaseCoroutine.IsRunning(); }

 private:
  engine::Routine Increase();

  engine::Handle<Box_Present> _curBox;
  engine::RoutineHandle _increaseCoroutine;
};
