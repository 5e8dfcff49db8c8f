#pragma once
// The sponsor board in the town: a tap opens the sponsor list in the town scene.
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "world/touch/ITouchable.h"

class RedavadoSponsor : public engine::Component, public ITouchable {
 public:
  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void Selected() override;
  void Deselected() override;
  void Subscribe() override;
  int32_t GetLayer() override;
  float GetYPos() override;

 private:
  engine::Handle<engine::SpriteRenderer> _renderer;
};
