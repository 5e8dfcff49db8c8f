#pragma once
// Keeps its size on screen while the camera zooms: its scale follows the town camera's
// orthographic size over the size it started with.
#include "core/ICustomUpdate.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class CameraBasedSizeScaler : public engine::Component, public ICustomUpdate {
 public:
  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void CustomUpdate() override;

 private:
  engine::Vector3 _originScale{1, 1, 1};
};
