#pragma once
// The world scene's camera: drag panning, edge scrolling while something is dragged, following,
// pinch zoom within limits, a map rectangle the view stays inside, the tweened Focus with a
// completion callback, and the layer masks of the main and the UI camera per mode. Registers as
// GameManager.Camera when created.
//
// A focus blocks every touch (GameManager.IsTouchBlock) until it completes. A new focus replaces a
// running one without completing it, keeping the block until the new one completes. ZoomIn stops a
// running focus and releases its block.
#include <functional>

#include "core/ICustomUpdate.h"
#include "core/TouchEvtType.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "world/grid/GridTypes.h"

class CameraController : public engine::Component, public ICustomUpdate {
 public:
  static constexpr float kMoveSpeed = 20.0f;
  static constexpr float kFixedMoveSpeed = 2.5f;
  static constexpr float kLineMoveSpeed = 150.0f;
  static constexpr float kZoomSpeed = 3.5f;
  static constexpr float kLineMoveMax = 0.85f;
  static constexpr float kLineMoveMin = 0.15f;
  static constexpr float kBoundaryMoveSpeed = 100.0f;
  static constexpr float kCameraZ = -10.0f;
  static constexpr float kClearFocusSize = 18.0f;
  static constexpr int kUILayer = 5;
  static constexpr int kGameObjectUILayer = 11;
  static constexpr const char* kWorldCanvasName = "Canvas - World (Layer : GameObject)";

  engine::Vector3 _mapSize;
  engine::Vector3 _mapSizeCenter;
  int _minimumZoom = 10;
  int _maximumZoom = 25;
  engine::Handle<engine::Camera> _camUI;
  engine::Handle<engine::GameObject> _globalLight;
  bool CanDragMove = true;
  bool CanBoundaryMove = false;
  float OriginOrthographicSize = 0;

  template <class V>
  void Visit(V& v) {
    v("_mapSize", _mapSize);
    v("_mapSizeCenter", _mapSizeCenter);
    v("_minimumZoom", _minimumZoom);
    v("_maximumZoom", _maximumZoom);
    v("_camUI", _camUI);
    v("_globalLight", _globalLight);
  }

  void Awake() override;
  void OnDestroy() override;
  void CustomUpdate() override;

  void Focus(engine::Vector3 targetPos, float duration, float size, std::function<void()> callback = nullptr,
             bool isForced = false);
  void ClearFocus();
  void ZoomIn(float size, float duration);
  void CameraFollow(engine::Transform* target);
  void CameraNotFollow();
  void FixedCameraSize(HousingLocation location);
  void ChangeMapWidth(float val);
  void ChangeMapHeigh(float val);
  void CameraMaxZoomOut();
  void CameraMaxZoomIn();
  float CurrentOrthographicSize() const;

  void ShowUI();
  void HideUI();
  void TutorialShowGameObjectUI();
  void GridViewON();
  void HousingModeON();
  void HousingModeOFF();
  void TravelOn();
  void TravelOff();
  void Change_PostProcess();

  void OnPress(TouchEvtType evt);
  void OnDrag(TouchEvtType evt);
  void OnEnded(TouchEvtType evt);

  // The bounded camera position for pos at the orthographic size refSize (below 0: the current).
  engine::Vector3 GetPositionWithBoundary(engine::Vector3 pos, float refSize = -1) const;
  bool IsMovable() const;
  bool IsFocusing() const;
  engine::Vector3 TargetPos() const { return _targetPos; }
  engine::Vector2 MapSize() const { return {_mapSize.x, _mapSize.y}; }
  engine::Vector2 MapSizeCenter() const { return {_mapSizeCenter.x, _mapSizeCenter.y}; }
  engine::Camera* MainCamera() const { return _cam.Get(); }

 private:
  void Movement();
  void BoundaryMove();
  void Follow();
  void PinchZoom();
  engine::Vector3 PointerWorld() const;
  engine::ui::GraphicRaycaster* UIRaycaster();
  void SetMainMask(std::initializer_list<int> hidden);
  void SetWorldRaycaster(bool on);

  engine::Handle<engine::Camera> _cam;
  engine::Handle<engine::ui::GraphicRaycaster> _uiRaycaster;
  engine::tween::SequencePtr _focusSeq;
  engine::tween::TweenPtr _zoomTween;
  engine::Vector3 _touchStartPos;
  engine::Vector3 _targetPos;
  engine::Vector2 _originMapSize;
  engine::Vector2 _originMapSizeCenter;
  engine::Handle<engine::GameObject> _followTarget;
  bool _isPressed = false;
  bool _isPinched = false;
  float _width = 0;
  float _height = 0;
};
