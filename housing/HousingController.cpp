/*
 * Turns press, drag and release touches into selecting and moving placed furniture, and leaves the
 * ghost itself to HousingManager. OnPressed stores the start point and the furniture, OnDragging
 * hands that furniture over as a ghost, and OnEndDragged finishes the ghost and clears the
 * selection. The three handlers share one touch event, so each filters by event type first.
 */
#include "housing/HousingController.h"

#include <cmath>

#include "core/InputManager.h"
#include "core/Managers.h"
#include "core/UpdateManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "housing/HousingManager.h"
#include "housing/furniture/Furniture.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"
#include "world/touch/TouchableObjectController.h"

// Takes the first controller found in root order. Without one the handle stays empty, and
// OnPressed treats a press as one on no furniture.
void HousingController::Awake() {
  if (engine::Scene* scene = engine::Engine::Get().scenes.ActiveScene())
    for (const auto& root : scene->roots())
      if (auto* found = root->GetComponentInChildren<TouchableObjectController>(true)) {
        _touchController = found;
        break;
      }
}

void HousingController::OnEnable() {
  engine::Input::SetMultiTouchEnabled(true);
  Managers::Updater().RegisterCustomUpdate(this);
  InputManager& input = Managers::Input();
  input.OnIgnoreUITouchAction.Add(this, &HousingController::OnPressed);
  input.OnIgnoreUITouchAction.Add(this, &HousingController::OnDragging);
  input.OnIgnoreUITouchAction.Add(this, &HousingController::OnEndDragged);
}

void HousingController::OnDisable() {
  Managers::Updater().RemoveCustomUpdate(this);
  InputManager& input = Managers::Input();
  input.OnIgnoreUITouchAction.Remove(this, &HousingController::OnPressed);
  input.OnIgnoreUITouchAction.Remove(this, &HousingController::OnDragging);
  input.OnIgnoreUITouchAction.Remove(this, &HousingController::OnEndDragged);
}

void HousingController::CustomUpdate() { Managers::Housing().TryMoveGhost(); }

void HousingController::OnPressed(TouchEvtType evt) {
  if (evt != TouchEvtType::Down) return;
  if (InputManager::IsPointerOverUIObject() || Managers::Housing().GhostActivated()) return;
  _touchStartPos = HousingManager::PointerWorld();
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  TouchableObjectController* touch = _touchController.Get();
  Furniture* furniture = touch ? touch->GetTopPriorityObject<Furniture>() : nullptr;
  CameraController* cam = Managers::Game().Camera.Get();
  if (furniture) {
    // The coming drag must move the furniture and not the view. DisableGhost or a press beside
    // furniture switches camera dragging on again.
    if (cam) cam->CanDragMove = false;
    _selectedFurniture = furniture;
    furniture->Selected();
  } else if (cam) {
    cam->CanDragMove = true;
  }
}

void HousingController::OnDragging(TouchEvtType evt) {
  if (evt != TouchEvtType::Drag) return;
  Furniture* furniture = _selectedFurniture.Get();
  if (!furniture) return;
  HousingManager& housing = Managers::Housing();
  const engine::Vector3 p = HousingManager::PointerWorld();
  // The limit is strict: 0.2 in both x and y is about 0.28 and picks up nothing, 0.3 in both is
  // about 0.42 and does. An active ghost keeps later drags from starting the move again.
  if (std::hypot(p.x - _touchStartPos.x, p.y - _touchStartPos.y) <= kRelocationDistance || housing.GhostActivated()) return;
  housing.EnableGhost(furniture->ClientData);
  housing.StartRelocation(furniture);
}

void HousingController::OnEndDragged(TouchEvtType evt) {
  if (evt != TouchEvtType::Up && evt != TouchEvtType::Click) return;
  Managers::Housing().TryPlaceFromGhost();
  CanclePlacement();
}

void HousingController::CanclePlacement() {
  if (IFurnitureBox* box = SelectedBox()) box->Deselected();
  _selectedBox.Reset();
  _selectedFurniture.Reset();
}

void HousingController::SelectFurnitureBox(IFurnitureBox* box) {
  if (IFurnitureBox* previous = SelectedBox()) previous->Deselected();
  // Held as a component handle because the interface is no engine object; SelectedBox casts it
  // back. A null box leaves the handle empty.
  _selectedBox = dynamic_cast<engine::Component*>(box);
  HousingManager& housing = Managers::Housing();
  if (box) {
    box->Selected();
    housing.EnableGhost(box->PlacementData());
  }
  // Without this, TryRevert could take a placed furniture still selected for the target of a ghost
  // that came from a cell.
  housing.DeselectFurniture();
}

bool HousingController::BoxAcceptsClick() const {
  return EventListenerCondition == HousingBoxInteractionType::Normal ||
         EventListenerCondition == HousingBoxInteractionType::ClickOnly;
}

bool HousingController::BoxAcceptsDrag() const {
  return EventListenerCondition == HousingBoxInteractionType::Normal ||
         EventListenerCondition == HousingBoxInteractionType::DragOnly;
}
