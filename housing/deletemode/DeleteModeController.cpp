/*
 * Turns touches into marks on the town's furniture while delete mode is open. The touch event
 * reaches OnDragged and OnEndDragged, which call Erase; Erase asks the physics query for the
 * furniture under the pointer and hands it to the popup, which owns the list of marks. The current
 * tool decides whether Erase acts at all and whether the camera may be dragged, so one finger
 * never does both.
 */
#include "housing/deletemode/DeleteModeController.h"

#include "core/AudioManager.h"
#include "core/InputManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/model/Json_Model_Furniture.h"
#include "engine/camera/LayerMask.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "housing/HousingManager.h"
#include "housing/deletemode/Btn_DeleteModeState.h"
#include "housing/deletemode/Popup_DeleteMode.h"
#include "housing/furniture/Furniture.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

namespace {

void SetCameraDrag(bool canDragMove) {
  if (CameraController* cam = Managers::Game().Camera.Get()) cam->CanDragMove = canDragMove;
}

}  // namespace

void DeleteModeController::Awake() {
  _deleteModePopup = gameObject()->GetComponent<Popup_DeleteMode>();
  _interactableMask = engine::LayerMask::GetMask({"Interactable"});
}

void DeleteModeController::OnEnable() {
  _isSelectionStarted = false;
  _isDeletionActive = false;
  // Goes through ChangeState rather than setting the field, so that the buttons and the camera's
  // drag flag match the tool.
  ChangeState(HousingToolType::CameraControl);
  InputManager& input = Managers::Input();
  // The handlers share one event, so each that acts must filter by touch type itself.
  input.OnIgnoreUITouchAction.Add(this, &DeleteModeController::OnPressed);
  input.OnIgnoreUITouchAction.Add(this, &DeleteModeController::OnDragged);
  input.OnIgnoreUITouchAction.Add(this, &DeleteModeController::OnEndDragged);
  input.OnIgnoreUITouchAction.Add(this, &DeleteModeController::OnMultiTouched);
}

void DeleteModeController::OnDisable() {
  // The managers may already be gone when the object is disabled, and then there is no event to
  // leave.
  if (!Managers::Instance()) return;
  Managers::Input().OnIgnoreUITouchAction.RemoveAllOf(this);
}

void DeleteModeController::ChangeState(HousingToolType type) {
  // Slots can still be null here, because Popup_DeleteMode adds the controller to its object
  // before it fills them.
  for (Btn_DeleteModeState* btn : _btns)
    if (btn) btn->SetOn(btn->_type == type);
  // The eraser needs the drag for its stroke, so the camera gives it up; the camera tool takes it
  // back.
  if (type == HousingToolType::EraserTool) SetCameraDrag(false);
  if (type == HousingToolType::CameraControl) SetCameraDrag(true);
  _curToolType = type;
}

void DeleteModeController::OnConfirm() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // Only asks the question: the marks stay as they are until the confirm popup is answered.
  Managers::UI().ShowPopup("DeleteFurnitureConfirm");
}

void DeleteModeController::OnCancle() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (Popup_DeleteMode* popup = _deleteModePopup.Get()) {
    popup->RemoveAll();
    popup->Hide();
  }
}

// A touch on the popup's own panel or buttons marks nothing behind it.
void DeleteModeController::OnDragged(TouchEvtType evt) {
  if (evt == TouchEvtType::Drag && !InputManager::IsPointerOverUIObject()) Erase();
}

void DeleteModeController::OnEndDragged(TouchEvtType evt) {
  if (evt != TouchEvtType::Click) return;
  if (InputManager::IsPointerOverUIObject()) return;
  // A click after a stroke only ends that stroke; with no stroke begun it is a plain tap and
  // erases at the pointer. The flag is cleared afterwards in both cases, because Erase sets it.
  if (!_isSelectionStarted) Erase();
  _isSelectionStarted = false;
}

std::vector<Furniture*> DeleteModeController::GetFurnitureList() const {
  ContactFilter2D filter = _filter2D;
  filter.layerMask = _interactableMask;
  std::vector<Furniture*> out;
  for (engine::Collider2D* col :
       engine::Physics2D::OverlapPointAll(HousingManager::PointerWorld().xy(), filter.layerMask)) {
    // The furniture component must sit on the collider's own object; parents are not searched.
    // Overlapping pieces are all returned, so one touch can mark several.
    Furniture* furniture = col->gameObject()->GetComponent<Furniture>();
    if (furniture && furniture->ModelData && IsDeletable(furniture->ModelData->Category)) out.push_back(furniture);
  }
  return out;
}

void DeleteModeController::Erase() {
  if (_curToolType != HousingToolType::EraserTool) return;
  Popup_DeleteMode* popup = _deleteModePopup.Get();
  if (!popup) return;
  for (Furniture* furniture : GetFurnitureList()) {
    // The first piece fixes the direction for the rest of the stroke. If it is unmarked, the
    // stroke marks, and a marked piece passed later stays marked; without this, dragging over a
    // piece for several frames would flip it back and forth.
    if (!_isSelectionStarted) {
      _isSelectionStarted = true;
      _isDeletionActive = !furniture->IsPendingDeletion;
    }
    if (_isDeletionActive)
      popup->AddFurnitureBox(furniture);
    else
      popup->RemoveFurnitureBox(furniture);
  }
}
