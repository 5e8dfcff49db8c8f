#pragma once
// Delete mode's touches and tools, on the delete-mode popup's object and enabled while it shows.
// With the eraser, a stroke marks or unmarks every eligible furniture it passes: the first
// furniture a stroke touches decides the direction (unmarked: mark, marked: unmark) until the next
// tap. Only furniture whose static category is Landmark, Basic, Rug or Wall is eligible.
#include <array>
#include <vector>

#include "core/TouchEvtType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "housing/paint/HousingToolType.h"

class Btn_DeleteModeState;
class Furniture;
class Popup_DeleteMode;

class DeleteModeController : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  // The categories that can be marked: Landmark, Basic, Rug, Wall.
  static bool IsDeletable(int category) { return category == 1 || category == 3 || category == 4 || category == 5; }

  void Awake() override;
  // Starts with the camera tool and no stroke direction.
  void OnEnable() override;
  void OnDisable() override;

  void ChangeState(HousingToolType type);
  void OnConfirm();
  void OnCancle();
  void OnPressed(TouchEvtType) {}
  void OnDragged(TouchEvtType evt);
  void OnEndDragged(TouchEvtType evt);
  void OnMultiTouched(TouchEvtType) {}
  void Erase();
  // The eligible furniture under the pointer, in the physics query's order.
  std::vector<Furniture*> GetFurnitureList() const;

  std::array<Btn_DeleteModeState*, 2> _btns{};
  HousingToolType CurToolType() const { return _curToolType; }
  bool IsSelectionStarted() const { return _isSelectionStarted; }

 private:
  struct ContactFilter2D {
    int layerMask = 0;
  };

  engine::Handle<Popup_DeleteMode> _deleteModePopup;
  HousingToolType _curToolType = HousingToolType::CameraControl;
  bool _isSelectionStarted = false;
  bool _isDeletionActive = false;
  int _interactableMask = 0;
  ContactFilter2D _filter2D;
};
