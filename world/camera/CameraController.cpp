#include "world/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "core/InputManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "engine/camera/LayerMask.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "housing/HousingManager.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"

namespace {

using engine::LayerMask;
using engine::Vector2;
using engine::Vector3;

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// Lower bound first, as the view limits are applied: a value below the lower bound is raised to it,
// any other value above the upper bound is lowered to it.
float Bound(float v, float lo, float hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

int MaskWithout(std::initializer_list<int> hidden) {
  int mask = LayerMask::kAll;
  for (int layer : hidden) mask &= ~LayerMask::Bit(layer);
  return mask;
}

}  // namespace

void CameraController::Awake() {
  Managers::Game().Camera = this;
  engine::Camera* cam = gameObject()->GetComponent<engine::Camera>();
  _cam = cam ? cam : engine::Camera::main();
  _width = static_cast<float>(engine::Screen::width());
  _height = static_cast<float>(engine::Screen::height());
  _targetPos = transform().position();
  _originMapSize = {_mapSize.x, _mapSize.y};
  _originMapSizeCenter = {_mapSizeCenter.x, _mapSizeCenter.y};
  OriginOrthographicSize = _cam ? _cam->orthographicSize : 0.0f;

  InputManager& input = Managers::Input();
  input.OnTouchAction.Add(this, &CameraController::OnPress);
  input.OnTouchAction.Add(this, &CameraController::OnDrag);
  input.OnTouchAction.Add(this, &CameraController::OnEnded);
  ObserverManager& o = Managers::Observer();
  o.eEnableCameraUI.Add(this, &CameraController::ShowUI);
  o.eDisableCameraUI.Add(this, &CameraController::HideUI);
  o.eHousingStart.Add(this, &CameraController::HousingModeON);
  o.eHousingEnd.Add(this, &CameraController::HousingModeOFF);
  o.eStartTutorial.Add(this, &CameraController::HideUI);
  o.eEndTutorial.Add(this, &CameraController::ShowUI);
  o.eGrideViewON.Add(this, &CameraController::GridViewON);
  o.eGrideViewOFF.Add(this, &CameraController::HousingModeON);
  Managers::Updater().RegisterCustomUpdate(this);
}

void CameraController::OnDestroy() {
  if (!Managers::Instance()) return;
  InputManager& input = Managers::Input();
  input.OnTouchAction.Remove(this, &CameraController::OnPress);
  input.OnTouchAction.Remove(this, &CameraController::OnDrag);
  input.OnTouchAction.Remove(this, &CameraController::OnEnded);
  ObserverManager& o = Managers::Observer();
  for (auto* e : {&o.eEnableCameraUI, &o.eDisableCameraUI, &o.eHousingStart, &o.eHousingEnd, &o.eStartTutorial,
                  &o.eEndTutorial, &o.eGrideViewON, &o.eGrideViewOFF})
    e->RemoveAllOf(this);
  Managers::Updater().RemoveCustomUpdate(this);
  if (_focusSeq) _focusSeq->Kill();
  if (_zoomTween) _zoomTween->Kill();
}

// ---- per frame

void CameraController::CustomUpdate() {
  Movement();
  BoundaryMove();
  Follow();
  PinchZoom();
  if (engine::Camera* ui = _camUI.Get(); ui && _cam) ui->orthographicSize = _cam->orthographicSize;
}

bool CameraController::IsFocusing() const { return _focusSeq && _focusSeq->IsPlaying(); }

bool CameraController::IsMovable() const {
  if (!CanDragMove && !CanBoundaryMove) return false;
  if (IsFocusing()) return false;
  if (Managers::UI().AnyPopupVisible() && !Managers::Housing().IsHousing) return false;
  return true;
}

void CameraController::Movement() {
  if (!IsMovable()) return;
  const Vector3 pos = transform().position();
  if (pos == _targetPos) return;
  const float t = Clamp01(engine::Time::deltaTime() * (CanBoundaryMove ? kBoundaryMoveSpeed : kMoveSpeed));
  const Vector3 xy = Vector3::Lerp(pos, _targetPos, t);
  transform().SetPosition({xy.x, xy.y, kCameraZ});
}

void CameraController::BoundaryMove() {
  if (IsFocusing() || !CanBoundaryMove) return;
  const Vector2 pointer = engine::Input::mousePosition();
  const float px = pointer.x != 0 && _width != 0 ? pointer.x / _width : 0.0f;
  const float py = pointer.y != 0 && _height != 0 ? pointer.y / _height : 0.0f;
  Vector3 dir;
  if (px < kLineMoveMin) dir = dir + Vector3{-1, 0, 0} * (kLineMoveMin - px);
  else if (px > kLineMoveMax) dir = dir + Vector3{1, 0, 0} * (px - kLineMoveMax);
  if (py < kLineMoveMin) dir = dir + Vector3{0, -1, 0} * (kLineMoveMin - py);
  else if (py > kLineMoveMax) dir = dir + Vector3{0, 1, 0} * (py - kLineMoveMax);
  if (dir.Magnitude() < 1e-5f) return;
  const Vector3 moved = transform().position() + dir * (engine::Time::deltaTime() * kLineMoveSpeed);
  const Vector3 bounded = GetPositionWithBoundary(moved);
  _targetPos = {bounded.x, bounded.y, kCameraZ};
}

void CameraController::Follow() {
  engine::GameObject* target = _followTarget.Get();
  if (!target) return;
  const Vector3 pos = transform().position();
  const Vector3 goal = target->transform().position();
  if (pos == goal) return;
  const float t = Clamp01(engine::Time::deltaTime() * kFixedMoveSpeed);
  const Vector3 xy = Vector3::Lerp(pos, goal, t);
  transform().SetPosition({xy.x, xy.y, pos.z});
}

void CameraController::PinchZoom() {
  engine::Pinch pinch;
  if (!_cam || !engine::Pinch::Read(pinch) || !IsMovable()) return;
  _isPinched = true;
  const float current = _cam->orthographicSize;
  const float wanted = std::clamp(current + pinch.previousDistance - pinch.currentDistance,
                                  static_cast<float>(_minimumZoom), static_cast<float>(_maximumZoom));
  _cam->orthographicSize = current + (wanted - current) * Clamp01(engine::Time::deltaTime() * kZoomSpeed);
  const Vector3 bounded = GetPositionWithBoundary(_targetPos, _cam->orthographicSize);
  _targetPos = {bounded.x, bounded.y, kCameraZ};
}

// ---- bounds and touches

Vector3 CameraController::GetPositionWithBoundary(Vector3 pos, float refSize) const {
  if (refSize < 0) refSize = CurrentOrthographicSize();
  const float halfWidth = _mapSize.x - refSize * _width / _height;
  const float halfHeight = _mapSize.y - refSize;
  const float x = Bound(pos.x, _mapSizeCenter.x - halfWidth, _mapSizeCenter.x + halfWidth);
  const float y = Bound(pos.y, _mapSizeCenter.y - halfHeight, _mapSizeCenter.y + halfHeight);
  return {x, y, kCameraZ};
}

Vector3 CameraController::PointerWorld() const {
  if (!_cam) return {};
  const Vector2 p = engine::Input::mousePosition();
  return _cam->ScreenToWorldPoint({p.x, p.y, 0});
}

void CameraController::OnPress(TouchEvtType evt) {
  if (evt != TouchEvtType::Down) return;
  _isPressed = true;
  _isPinched = false;
  _targetPos = transform().position();
  _touchStartPos = PointerWorld();
}

void CameraController::OnDrag(TouchEvtType evt) {
  if (evt != TouchEvtType::Drag || !_isPressed || _isPinched || !CanDragMove) return;
  constexpr float kSpeed = 1.0f;
  const Vector3 wanted = (_touchStartPos - PointerWorld()) * kSpeed + transform().position();
  const Vector3 bounded = GetPositionWithBoundary(wanted);
  _targetPos = {bounded.x, bounded.y, kCameraZ};
}

void CameraController::OnEnded(TouchEvtType evt) {
  if (evt == TouchEvtType::Up) _isPressed = false;
}

// ---- focus and zoom

void CameraController::Focus(Vector3 targetPos, float duration, float size, std::function<void()> callback,
                             bool isForced) {
  Managers::Game().SetIsTouchBlock(true);
  if (size < 0) size = CurrentOrthographicSize();
  if (_zoomTween) _zoomTween->Kill();
  if (_focusSeq) _focusSeq->Kill();
  _zoomTween = nullptr;
  if (!Managers::Tutorial().IsTutorial && !isForced) targetPos = GetPositionWithBoundary(targetPos, size);
  _targetPos = {targetPos.x, targetPos.y, kCameraZ};
  auto seq = engine::tween::MakeSequence();
  seq->Append(engine::tween::Move(transform(), _targetPos, duration)->SetEase(engine::tween::Ease::OutCubic));
  if (engine::Camera* cam = _cam.Get()) {
    engine::Handle<engine::Camera> camHandle(cam);
    seq->Join(engine::tween::To<float>(
                  [camHandle] { return camHandle ? camHandle->orthographicSize : 0.0f; },
                  [camHandle](const float& v) {
                    if (camHandle) camHandle->orthographicSize = v;
                  },
                  size, duration)
                  ->SetTarget(cam));
  }
  seq->SetTarget(this);
  seq->OnComplete([callback = std::move(callback)] {
    Managers::Game().SetIsTouchBlock(false);
    if (callback) callback();
  });
  _focusSeq = seq;
}

void CameraController::ClearFocus() { Focus(transform().position(), 0.3f, kClearFocusSize, nullptr, false); }

void CameraController::ZoomIn(float size, float duration) {
  if (_zoomTween) _zoomTween->Kill();
  if (_focusSeq) {
    // A focus stopped here never completes: its touch block is released with it.
    if (_focusSeq->IsActive() && !_focusSeq->IsComplete()) Managers::Game().SetIsTouchBlock(false);
    _focusSeq->Kill();
    _focusSeq = nullptr;
  }
  engine::Camera* cam = _cam.Get();
  if (!cam) return;
  engine::Handle<engine::Camera> camHandle(cam);
  _zoomTween = engine::tween::To<float>([camHandle] { return camHandle ? camHandle->orthographicSize : 0.0f; },
                                        [camHandle](const float& v) {
                                          if (camHandle) camHandle->orthographicSize = v;
                                        },
                                        size, duration)
                   ->SetTarget(cam);
}

void CameraController::CameraFollow(engine::Transform* target) {
  _followTarget = target ? target->gameObject() : nullptr;
  CanDragMove = false;
}

void CameraController::CameraNotFollow() { _followTarget = nullptr; }

void CameraController::FixedCameraSize(HousingLocation location) {
  float y = 0;
  switch (location) {
    case HousingLocation::Room_01: y = 10; break;
    case HousingLocation::Room_02: y = 30; break;
    case HousingLocation::Room_03: y = 50; break;
    case HousingLocation::Room_04: y = 70; break;
    case HousingLocation::OutDoor: y = 0; break;
  }
  _mapSizeCenter = {0, y, 0};
}

void CameraController::ChangeMapWidth(float val) {
  _mapSize.x = _originMapSize.x + val;
  _mapSizeCenter.x = _originMapSizeCenter.x - val;
}

void CameraController::ChangeMapHeigh(float val) {
  _mapSize.y = _originMapSize.y + val;
  _mapSizeCenter.y = _originMapSizeCenter.y - val;
}

void CameraController::CameraMaxZoomOut() {
  if (_cam) _cam->orthographicSize = static_cast<float>(_minimumZoom);
}

void CameraController::CameraMaxZoomIn() {
  if (_cam) _cam->orthographicSize = static_cast<float>(_maximumZoom);
}

float CameraController::CurrentOrthographicSize() const { return _cam ? _cam->orthographicSize : 0.0f; }

// ---- layers

void CameraController::SetMainMask(std::initializer_list<int> hidden) {
  if (_cam) _cam->cullingMask = MaskWithout(hidden);
}

engine::ui::GraphicRaycaster* CameraController::UIRaycaster() {
  if (!_uiRaycaster)
    if (engine::GameObject* canvas = engine::GameObject::FindGlobal(kWorldCanvasName))
      _uiRaycaster = canvas->GetComponent<engine::ui::GraphicRaycaster>();
  return _uiRaycaster.Get();
}

void CameraController::SetWorldRaycaster(bool on) {
  if (auto* raycaster = UIRaycaster()) raycaster->SetEnabled(on);
}

void CameraController::ShowUI() {
  SetMainMask({kUILayer, kGameObjectUILayer, 14});
  if (engine::Camera* ui = _camUI.Get()) {
    ui->cullingMask |= LayerMask::Bit(LayerMask::NameToLayer("UI"));
    if (!Managers::Tutorial().IsTutorial) ui->cullingMask |= LayerMask::Bit(LayerMask::NameToLayer("GameObjectUI"));
  }
}

void CameraController::HideUI() {
  if (engine::Camera* ui = _camUI.Get()) ui->cullingMask &= ~LayerMask::Bit(kGameObjectUILayer);
}

void CameraController::TutorialShowGameObjectUI() {
  if (engine::Camera* ui = _camUI.Get()) ui->cullingMask |= LayerMask::Bit(LayerMask::NameToLayer("GameObjectUI"));
}

void CameraController::GridViewON() { SetMainMask({3, kUILayer, 9, kGameObjectUILayer, 12, 13, 14, 15}); }

void CameraController::HousingModeON() {
  if (!_cam) _cam = engine::Camera::main();
  SetMainMask({kUILayer, 9, kGameObjectUILayer, 12, 15});
  if (engine::Camera* ui = _camUI.Get()) ui->cullingMask &= ~LayerMask::Bit(kGameObjectUILayer);
  else engine::Debug::Log("Cam UI?");
  SetWorldRaycaster(false);
}

void CameraController::HousingModeOFF() {
  SetMainMask({kUILayer, kGameObjectUILayer, 14});
  if (engine::Camera* ui = _camUI.Get()) ui->cullingMask |= LayerMask::Bit(LayerMask::NameToLayer("GameObjectUI"));
  else engine::Debug::Log("Cam UI?");
  SetWorldRaycaster(true);
}

void CameraController::TravelOn() {
  if (_cam) {
    _cam->cullingMask = 0;
    _cam->gameObject()->SetTag("Untagged");
  }
  if (engine::Camera* ui = _camUI.Get()) ui->cullingMask = 0;
  if (engine::GameObject* light = _globalLight.Get()) light->SetActive(false);
}

void CameraController::TravelOff() {
  ShowUI();
  if (_cam) _cam->gameObject()->SetTag("MainCamera");
  if (engine::GameObject* light = _globalLight.Get()) light->SetActive(true);
}

void CameraController::Change_PostProcess() {
  if (_cam) _cam->postProcessing = !_cam->postProcessing;
}
