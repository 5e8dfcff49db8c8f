#pragma once
// The buttons next to a selected furniture (flip, return to the inventory). It registers as
// HousingManager::ControlUI when created. Shown at a world point; the flip button can be switched
// off alone (wall furniture).
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class UI_FurnitureController : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Awake() override;
  // Starts hidden unless shown already.
  void Start() override;
  void OnDestroy() override;

  // Every button usable.
  void ActivateAll();
  // Every button but the flip button.
  void DisableFlipBtn();
  void SetPosition(engine::Vector3 worldPos);
  void Enable();
  void Disable();

  bool IsShown() const;
  bool FlipButtonEnabled() const { return _flipEnabled; }

 private:
  bool _flipEnabled = true;
  bool _shownOnce = false;
};
