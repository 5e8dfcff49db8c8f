#pragma once
// Single touches on the world become actions of world objects. A tap selects the touchable on top
// under the finger (its Selected runs through the one-shot slot eSelected); the selection ends at
// the next touch-down in the world (eDeselected). A touch-down picks the draggable on top, and a
// drag carries it one unit above the finger until release, when it learns whether it was dropped
// inside the placement area. Off during housing mode and resident-area selection.
#include <climits>
#include <limits>
#include <optional>
#include <vector>

#include "core/ICustomUpdate.h"
#include "core/TouchEvtType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "world/touch/IDraggable.h"
#include "world/touch/ITouchable.h"

class TouchableObjectController : public engine::Component, public ICustomUpdate {
 public:
  bool _ignorePopup = false;

  template <class V>
  void Visit(V& v) {
    v("_ignorePopup", _ignorePopup);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void CustomUpdate() override;

  // The top object of kind T under the pointer (ITouchable, IDraggable or Furniture), or null.
  template <class T>
  T* GetTopPriorityObject() const {
    return TopPriorityObjectAt<T>(PointerWorld());
  }
  // The same at a world point: the object a tap there goes to.
  template <class T>
  T* TopPriorityObjectAt(engine::Vector2 world) const {
    std::vector<engine::Component*> found;
    for (engine::GameObject* go : ObjectsAt(world))
      if (T* t = go->GetComponent<T>()) found.push_back(dynamic_cast<engine::Component*>(t));
    return dynamic_cast<T*>(PickTop(found));
  }

  void BindEvents();
  void UnbindEvents();
  void Off_DragObject();

  void HandleTouchStart(TouchEvtType evt);
  void HandleTouchDrag(TouchEvtType evt);
  void HandleTouchEnd(TouchEvtType evt);
  void HandleTouchClick(TouchEvtType evt);

  int InteractiveMask() const { return _interactiveMask; }
  IDraggable* DraggedObject() const;
  bool IsDragging() const { return _isDragging; }
  bool IsBound() const { return _bound; }

  // The rule of the pick: the highest layer, then the lowest y; the first found wins a tie.
  static engine::Component* PickTop(const std::vector<engine::Component*>& entries);
  static std::optional<int32_t> LayerOf(engine::Component* entry);
  static std::optional<float> YPosOf(engine::Component* entry);
  // The pointer's screen position as a world point of the main camera ((0, 0) without one).
  static engine::Vector2 PointerWorld();

 private:
  std::vector<engine::GameObject*> ObjectsAt(engine::Vector2 world) const;

  int _interactiveMask = 0;
  int _placementAreaMask = 0;
  engine::Handle<engine::Component> _draggedObj;
  bool _isDragging = false;
  bool _bound = false;
};
