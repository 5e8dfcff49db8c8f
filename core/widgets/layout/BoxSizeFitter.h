#pragma once
// Rescales a box with its parent: when created it stretches its anchors over the parent and notes
// the parent's size delta; when it starts, a parent whose size delta changed in both x and y since
// gives the box the scale (new x / old x, new y / old y, 1). A change of one axis only does nothing.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/RectTransform.h"

class BoxSizeFitter : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void Start() override;

  float OriginSizeX() const { return _originRectSizeX; }
  float OriginSizeY() const { return _originRectSizeY; }

 private:
  engine::Handle<engine::ui::RectTransform> _rect;
  engine::Handle<engine::ui::RectTransform> _parentRect;
  float _originRectSizeX = 0;
  float _originRectSizeY = 0;
};
