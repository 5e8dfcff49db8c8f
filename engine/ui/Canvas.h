#pragma once
// Canvases (the roots of UI layouts: draw order and scale) and canvas groups (alpha,
// interactable and raycast blocking for a whole subtree).
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {

// The layer of UI objects.
inline constexpr int kUILayer = 5;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;  // a nested canvas with its own order
  Handle<Camera> worldCamera;
  float scaleFactor = 1.0f;      // screen pixels per canvas unit

  template <class V>
  void Visit(V& v) {
    v("renderMode", renderMode);
    v("sortingOrder", sortingOrder);
    v("overrideSorting", overrideSorting);
    v("worldCamera", worldCamera);
    v("scaleFactor", scaleFactor);
  }

  void Awake() override;
  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // The order that decides what is drawn and hit first: its own for root canvases and overriding
  // ones, else the enclosing canvas's.
  int EffectiveSortingOrder() const;
};

// The canvas's hit testing: a root canvas takes touches only with one, and while it is disabled no
// graphic under its object takes touches.
class GraphicRaycaster : public Component {
 public:
  template <class V>
  void Visit(V&) {}
};

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  template <class V>
  void Visit(V& v) {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
    v("ignoreParentGroups", ignoreParentGroups);
  }
};

// The nearest canvas at or above the object (enabled ones only), or null.
Canvas* CanvasOf(const GameObject& object);
// The canvas groups at and above the object allow raycasts / interaction (up to a group that
// ignores its parents).
bool GroupsBlockRaycasts(const GameObject& object);
bool GroupsInteractable(const GameObject& object);
// The product of the groups' alphas.
float GroupsAlpha(const GameObject& object);

}  // namespace engine::ui
