#pragma once
// A walking character the finger can carry: the touch dispatcher's IDraggable answered by the
// character's own steps.
#include "engine/core/GameObject.h"
#include "world/characters/CharacterController.h"
#include "world/touch/IDraggable.h"

class DraggableCharacter : public CharacterController, public IDraggable {
 public:
  engine::Transform& Transform() override { return transform(); }
  bool IsDraggable() override { return CharacterController::IsDraggable(); }
  void StartDrag() override { CharacterController::StartDrag(); }
  void Dragging(engine::Vector2 pos) override { CharacterController::Dragging(pos); }
  void EndDrag(bool isValid) override { CharacterController::EndDrag(isValid); }
  int32_t GetLayer() override { return CharacterController::GetLayer(); }
  float GetYPos() override { return CharacterController::GetYPos(); }
};
