#pragma once
// A not-walkable marker: its position marks a town cell characters never walk to. Show and Hide
// switch its sprite renderer.
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

class NotWalkableGrid : public engine::Component {
 public:
  void Show();
  void Hide();

 private:
  engine::SpriteRenderer* Renderer();
  engine::Handle<engine::SpriteRenderer> _renderer;
};
