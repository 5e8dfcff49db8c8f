/*
 * Turns touch events into selecting, dragging and dropping of world objects. Touch-down ends the
 * old selection and remembers a draggable, the first drag event starts the carry, CustomUpdate
 * moves the object each frame, and Up or Click drops it. A click lets the top touchable fill the
 * selection slots and raises them at once. The input handlers and the frame update are bound and
 * unbound together under _bound, while the observer subscriptions last from Awake to OnDestroy.
 * Each handler ignores events while more than one finger is down.
 */
#include "world/touch/TouchableObjectController.h"

#include "core/InputManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UpdateManager.h"
#include "engine/camera/Camera.h"
#include "engine/camera/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "housing/furniture/Furniture.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

namespace {

bool MoreThanOneFinger() { return engine::Input::touchCount() > 1; }

}  // namespace

void TouchableObjectController::Awake() {
  _interactiveMask = engine::LayerMask::GetMask({"Interactable", "GameObject", "GameObjectUI"});
  _placementAreaMask = engine::LayerMask::GetMask({"PlacementAreaMask"});
  ObserverManager& o = Managers::Observer();
  // These stay subscribed while the input handlers are unbound; otherwise the end events could not
  // bind them again.
  o.eHousingStart.Add(this, &TouchableObjectController::UnbindEvents);
  o.eResidentStart.Add(this, &TouchableObjectController::UnbindEvents);
  o.eHousingEnd.Add(this, &TouchableObjectController::BindEvents);
  o.eResidentEnd.Add(this, &TouchableObjectController::BindEvents);
}

void TouchableObjectController::Start() { BindEvents(); }

void TouchableObjectController::OnDestroy() {
  if (!Managers::Instance()) return;
  UnbindEvents();
  // eResidentStart and eResidentEnd outlive scene changes: no event may reach this object after it.
  ObserverManager& o = Managers::Observer();
  o.eHousingStart.Remove(this, &TouchableObjectController::UnbindEvents);
  o.eResidentStart.Remove(this, &TouchableObjectController::UnbindEvents);
  o.eHousingEnd.Remove(this, &TouchableObjectController::BindEvents);
  o.eResidentEnd.Remove(this, &TouchableObjectController::BindEvents);
}

void TouchableObjectController::BindEvents() {
  // Start and both end events come here, so the flag keeps the handlers from being added twice.
  if (_bound) return;
  _bound = true;
  Managers::Updater().RegisterCustomUpdate(this);
  InputManager& input = Managers::Input();
  input.OnTouchAction.Add(this, &TouchableObjectController::HandleTouchStart);
  input.OnTouchAction.Add(this, &TouchableObjectController::HandleTouchClick);
  input.OnIgnoreUITouchAction.Add(this, &TouchableObjectController::HandleTouchDrag);
  input.OnIgnoreUITouchAction.Add(this, &TouchableObjectController::HandleTouchEnd);
}

void TouchableObjectController::UnbindEvents() {
  // Housing and resident starts may both arrive, and OnDestroy calls this too; only the first call
  // after a bind removes anything.
  if (!_bound) return;
  _bound = false;
  Managers::Updater().RemoveCustomUpdate(this);
  InputManager& input = Managers::Input();
  input.OnTouchAction.Remove(this, &TouchableObjectController::HandleTouchStart);
  input.OnTouchAction.Remove(this, &TouchableObjectController::HandleTouchClick);
  input.OnIgnoreUITouchAction.Remove(this, &TouchableObjectController::HandleTouchDrag);
  input.OnIgnoreUITouchAction.Remove(this, &TouchableObjectController::HandleTouchEnd);
}

void TouchableObjectController::Off_DragObject() { _draggedObj = nullptr; }

// Null once the carried component is destroyed, since the handle then reads empty. Callers must
// check it each time.
IDraggable* TouchableObjectController::DraggedObject() const { return dynamic_cast<IDraggable*>(_draggedObj.Get()); }

engine::Vector2 TouchableObjectController::PointerWorld() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return {};
  const engine::Vector2 p = engine::Input::mousePosition();
  return cam->ScreenToWorldPoint({p.x, p.y, 0}).xy();
}

std::vector<engine::GameObject*> TouchableObjectController::ObjectsAt(engine::Vector2 world) const {
  std::vector<engine::GameObject*> out;
  if (!engine::Camera::main()) return out;
  // An object with several colliders at the point is listed once for each; the repeats do not
  // change what PickTop returns.
  for (auto* collider : engine::Physics2D::OverlapPointAll(world, _interactiveMask))
    out.push_back(collider->gameObject());
  return out;
}

std::optional<int32_t> TouchableObjectController::LayerOf(engine::Component* entry) {
  // The order of the casts matters for an object of several kinds: one that is both touchable and
  // draggable ranks by its ITouchable layer. YPosOf keeps the same order, so both values come from
  // the same interface.
  if (auto* t = dynamic_cast<ITouchable*>(entry)) return t->GetLayer();
  if (auto* d = dynamic_cast<IDraggable*>(entry)) return d->GetLayer();
  if (auto* f = dynamic_cast<Furniture*>(entry)) return f->GetLayer();
  return std::nullopt;
}

std::optional<float> TouchableObjectController::YPosOf(engine::Component* entry) {
  if (auto* t = dynamic_cast<ITouchable*>(entry)) return t->GetYPos();
  if (auto* d = dynamic_cast<IDraggable*>(entry)) return d->GetYPos();
  if (auto* f = dynamic_cast<Furniture*>(entry)) return f->GetYPos();
  return std::nullopt;
}

// Two passes: the first finds the highest layer, the second the lowest y within it. Layers 5, 7, 7
// with y 1, 3, 2 give the third entry; the first has the lowest y but a lower layer.
engine::Component* TouchableObjectController::PickTop(const std::vector<engine::Component*>& entries) {
  if (entries.empty()) return nullptr;
  int32_t top = std::numeric_limits<int32_t>::min();
  std::vector<std::optional<int32_t>> layers;
  for (auto* e : entries) {
    layers.push_back(LayerOf(e));
    if (layers.back() && *layers.back() > top) top = *layers.back();
  }
  engine::Component* best = nullptr;
  float bestY = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // An entry without a layer stays in only when top never rose above the smallest integer.
    const bool stays = layers[i] ? *layers[i] == top : top == std::numeric_limits<int32_t>::min();
    if (!stays) continue;
    const float y = YPosOf(entries[i]).value_or(std::numeric_limits<float>::max());
    // The strict comparison keeps the first of equal entries. A missing y counts as the largest
    // float, which is never below bestY, so such an entry is not picked.
    if (y < bestY) {
      bestY = y;
      best = entries[i];
    }
  }
  return best;
}

void TouchableObjectController::HandleTouchStart(TouchEvtType evt) {
  if (evt != TouchEvtType::Down || MoreThanOneFinger()) return;
  // Raised before the tutorial check, so a touch-down ends the selection during a tutorial as
  // well.
  ObserverManager::RaiseSlot(Managers::Observer().eDeselected);
  if (Managers::Tutorial().IsTutorial) return;
  IDraggable* picked = GetTopPriorityObject<IDraggable>();
  // Held as a component because the handle tracks engine objects; DraggedObject casts it back to
  // the interface.
  _draggedObj = picked ? dynamic_cast<engine::Component*>(picked) : nullptr;
  // Keeps the camera from panning under a finger that may carry an object; HandleTouchEnd allows
  // it again.
  if (picked)
    if (CameraController* cam = Managers::Game().Camera.Get()) cam->CanDragMove = false;
}

void TouchableObjectController::HandleTouchDrag(TouchEvtType evt) {
  if (evt != TouchEvtType::Drag || MoreThanOneFinger()) return;
  IDraggable* dragged = DraggedObject();
  // Drag events keep coming while the finger moves, and _isDragging lets StartDrag run only once
  // per carry.
  if (!dragged || !dragged->IsDraggable() || _isDragging) return;
  _isDragging = true;
  if (CameraController* cam = Managers::Game().Camera.Get()) cam->CanBoundaryMove = true;
  dragged->StartDrag();
}

void TouchableObjectController::CustomUpdate() {
  if (!_isDragging) return;
  // Done per frame and not per drag event, so the object keeps up with a resting finger when the
  // camera moves.
  if (IDraggable* dragged = DraggedObject()) dragged->Dragging(PointerWorld() + engine::Vector2{0, 1});
}

void TouchableObjectController::HandleTouchEnd(TouchEvtType evt) {
  // Both Up and Click count as a release. Whichever comes first drops the object; a second one
  // finds _isDragging false and stops there.
  if ((evt != TouchEvtType::Up && evt != TouchEvtType::Click) || MoreThanOneFinger()) return;
  if (!Managers::Tutorial().IsTutorial)
    if (CameraController* cam = Managers::Game().Camera.Get()) {
      cam->CanDragMove = true;
      cam->CanBoundaryMove = false;
    }
  if (!_isDragging) return;
  _isDragging = false;
  IDraggable* dragged = DraggedObject();
  // The drag state is cleared before EndDrag runs, so code called from there already sees no
  // carried object.
  _draggedObj = nullptr;
  if (!dragged) return;
  // The drop is judged at the object's own position, not the finger's, which lies lower during a
  // carry.
  const engine::Vector2 at = dragged->Transform().position().xy();
  dragged->EndDrag(!engine::Physics2D::OverlapPointAll(at, _placementAreaMask).empty());
}

void TouchableObjectController::HandleTouchClick(TouchEvtType evt) {
  if (evt != TouchEvtType::Click || MoreThanOneFinger()) return;
  // Subscribe must come before the raise below: it puts the object's Selected into eSelected,
  // which then runs in this same click. Its Deselected waits in eDeselected for the next
  // touch-down.
  if (ITouchable* top = GetTopPriorityObject<ITouchable>()) top->Subscribe();
  ObserverManager& o = Managers::Observer();
  ObserverManager::RaiseSlot(o.eClicked);
  ObserverManager::RaiseSlot(o.eSelected);
}
