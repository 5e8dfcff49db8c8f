#pragma once
// The buttons next to a selected furniture: three button groups by FurnitureContollerBtnType
// (return, flip and confirm; no return; no flip), one shown at a time. It registers as
// HousingManager::ControlUI when created and starts hidden. SetPosition puts the groups on the
// screen point of a world position.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"

enum class FurnitureContollerBtnType : int { ActivateAll = 0, DisableRevertBtn = 1, DisableFlipBtn = 2 };

class UI_FurnitureController : public engine::Component {
 public:
  // Indexed by FurnitureContollerBtnType.
  std::vector<engine::Handle<engine::GameObject>> _btns;

  template <class V>
  void Visit(V& v) {
    v("_btns", _btns);
  }

  void Awake() override;
  // Starts hidden unless shown already.
  void Start() override;
  void OnDestroy() override;

  // Every button usable.
  void ActivateAll();
  // Every button but the flip button.
  void DisableFlipBtn();
  // The button group of a type; nothing in another player's town.
  void SetButton(FurnitureContollerBtnType type);
  // The buttons: return to the inventory, flip, confirm (hides the buttons).
  void OnRevert();
  void OnFlip();
  void OnConfirm();
  void SetPosition(engine::Vector3 worldPos);
  // Shown only while housing mode is on, the grid view off and no tutorial runs.
  void Enable();
  void Disable();

  bool IsShown() const;
  bool FlipButtonEnabled() const { return _flipEnabled; }
  bool RevertButtonEnabled() const { return _revertEnabled; }

 private:
  bool _flipEnabled = true;
  bool _revertEnabled = true;
  bool _shownOnce = false;
};
