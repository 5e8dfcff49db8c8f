#pragma once
// A tappable gift: the first tap pays 100 coins, shows a toast and a puff of dust, and the gift
// disappears.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/render/SpriteRenderer.h"
#include "world/touch/ITouchable.h"

class GiftBox : public engine::Component, public ITouchable {
 public:
  static constexpr int kCoins = 100;
  engine::Handle<engine::SpriteRenderer> _renderer;

  template <class V>
  void Visit(V& v) {
    v("_renderer", _renderer);
  }

  // A puff of dust where it stands.
  void Init();
  void Selected() override;
  void Deselected() override {}
  void Subscribe() override;
  int32_t GetLayer() override;
  float GetYPos() override;
};
