#pragma once
// The world scene's camera: the map rectangle (half extents _mapSize around _mapSizeCenter) and
// the operations that widen it. It registers as GameManager::Camera when created.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class CameraController : public engine::Component {
 public:
  engine::Vector3 _mapSize{};
  engine::Vector3 _mapSizeCenter{};
  engine::Vector2 _originMapSize{};
  engine::Vector2 _originMapSizeCenter{};

  void Awake() override;

  // The left edge moves out by 2 x val; the right edge stays.
  void ChangeMapWidth(float val);
  // The bottom edge moves down by 2 x val; the top edge stays.
  void ChangeMapHeigh(float val);

  template <class V>
  void Visit(V& v) {
    v("_mapSize", _mapSize);
    v("_mapSizeCenter", _mapSizeCenter);
  }
};
