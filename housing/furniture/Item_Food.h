#pragma once
// A food item on a station: it takes the tap (its renderer's order, its y) and does nothing else.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/render/SpriteRenderer.h"
#include "world/touch/ITouchable.h"

class Item_Food : public engine::Component, public ITouchable {
 public:
  engine::Handle<engine::Component> _cook;
  engine::Handle<engine::SpriteRenderer> _renderer;

  template <class V>
  void Visit(V& v) {
    v("_renderer", _renderer);
  }

  void Selected() override {}
  void Deselected() override {}
  // Its own (empty) handlers into the selection slots.
  void Subscribe() override;
  int32_t GetLayer() override {
    const engine::SpriteRenderer* r = _renderer.Get();
    return r ? r->sortingOrder : 0;
  }
  float GetYPos() override { return transform().position().y; }
};
