#pragma once
// The obstacle marker under a furniture: one sprite from the obstacle atlas, tinted (0.5, 1, 1,
// 0.5) while obstacles are shown and fully transparent otherwise.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

class FurnitureObstacle : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Init(const std::string& obstacleName);
  void UpdateTransparency();
  engine::SpriteRenderer* Renderer();

 private:
  engine::Handle<engine::SpriteRenderer> _renderer;
};
