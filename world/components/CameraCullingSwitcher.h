#pragma once
// Blanks the main camera while its object is enabled (a full-screen view is open) and gives back
// the mask it found when disabled.
#include "engine/core/Component.h"

class CameraCullingSwitcher : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  int _originalCullingMask = -1;
};
