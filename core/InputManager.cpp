/*
 * Handles the frame's touches in four passes, which OnUpdate runs in a fixed order. The three
 * touch passes each ask the engine for the touch again and keep separate flags, so one can stay
 * silent while another fires. Began records the start position that later Moved phases are
 * measured against; the two channels share that position, while the tap effect keeps its own.
 */
#include "core/InputManager.h"

#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupHide.h"
#include "data/DataManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"
#include "missions/TutorialManager.h"

namespace {

constexpr int kUILayer = 5;
constexpr int kGameObjectUILayer = 11;

// Strictly greater: at 400 dpi the threshold is about 16 pixels, so a move of 10 stays a press and
// one of 20 is a drag.
bool Beyond(engine::Vector2 from, engine::Vector2 to) {
  return engine::Vector2::Distance(from, to) > InputManager::_dragThreshold();
}

}  // namespace

float InputManager::_dragThreshold() { return engine::Screen::dpi() * kDragInches; }

bool InputManager::IsPointerOverUIObject() {
  for (const auto& hit : engine::ui::EventSystem::RaycastAll(engine::Input::mousePosition())) {
    const int layer = hit.gameObject->layer();
    if (layer == kUILayer || layer == kGameObjectUILayer) return true;
  }
  return false;
}

void InputManager::Clear() {
  OnTouchAction.Clear();
  OnIgnoreUITouchAction.Clear();
}

void InputManager::OnUpdate() {
  if (engine::Input::touchCount() >= 1) {
    UIManager& ui = Managers::UI();
    ui.IdleTime = 0;
    ui.AutoADTime = 0;
  }
  MainChannel();
  IgnoreUIChannel();
  TapEffect();
  BackKey();
}

void InputManager::MainChannel() {
  // The UI test is repeated in each phase, so a touch that began on free ground falls silent while
  // the pointer is over the UI. It comes last because it needs a raycast.
  if (engine::Input::touchCount() != 1 || !OnTouchAction.HasHandlers() || IsPointerOverUIObject()) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      _startTouchPosition = touch.position;
      _isPressed = true;
      _isDragging = false;
      OnTouchAction.Invoke(TouchEvtType::Down);
      if (!Managers::Tutorial().IsTutorial) Managers::Tutorial().HideTouchGuide(false);
      break;
    case engine::TouchPhase::Moved:
      // Measured from the start point, not from the last frame. Moving back inside the threshold
      // sends no Drag, but _isDragging stays set, so the touch still ends as Up and not as Click.
      if (Beyond(_startTouchPosition, touch.position)) {
        _isPressed = false;
        _isDragging = true;
        OnTouchAction.Invoke(TouchEvtType::Drag);
      }
      break;
    case engine::TouchPhase::Ended:
      if (_isDragging) {
        OnTouchAction.Invoke(TouchEvtType::Up);
      } else if (_isPressed) {
        _isPressed = false;
        OnTouchAction.Invoke(TouchEvtType::Click);
        if (Managers::UI().IsMainUIAutoHided) Managers::UI().ShowCameraUI();
      }
      _isDragging = false;
      break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Canceled: break;
  }
}

void InputManager::IgnoreUIChannel() {
  if (engine::Input::touchCount() != 1 || !OnIgnoreUITouchAction.HasHandlers()) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  // Sends Drag, Up and Click; Down goes to the ignore-UI channel alone. Without handlers on that
  // channel the pass returns early, and the scroll-view channel gets nothing either.
  auto raiseBoth = [this](TouchEvtType type) {
    if (OnIgnoreUITouchAction.HasHandlers()) OnIgnoreUITouchAction.Invoke(type);
    if (DragWithScrollViewAction.HasHandlers()) DragWithScrollViewAction.Invoke(type);
  };
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      // The main channel skips a touch that begins over the UI, so the shared start position has
      // to be written here too.
      _startTouchPosition = touch.position;
      _isIgnoreUIPressed = true;
      _isIgnoreUIDragging = false;
      OnIgnoreUITouchAction.Invoke(TouchEvtType::Down);
      break;
    case engine::TouchPhase::Moved:
      if (Beyond(_startTouchPosition, touch.position)) {
        _isIgnoreUIPressed = false;
        _isIgnoreUIDragging = true;
        raiseBoth(TouchEvtType::Drag);
      }
      break;
    case engine::TouchPhase::Ended:
      if (_isIgnoreUIDragging) raiseBoth(TouchEvtType::Up);
      else if (_isIgnoreUIPressed) raiseBoth(TouchEvtType::Click);
      break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Canceled: break;
  }
}

void InputManager::TapEffect() {
  if (engine::Input::touchCount() != 1) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      _effectStartTouchPosition = touch.position;
      _effectPressed = true;
      break;
    case engine::TouchPhase::Moved:
      if (Beyond(_effectStartTouchPosition, touch.position)) _effectPressed = false;
      break;
    case engine::TouchPhase::Ended:
      if (_effectPressed && !Managers::Tutorial().IsTutorial) {
        if (engine::Camera* cam = engine::Camera::main()) {
          const engine::Vector2 p = engine::Input::mousePosition();
          // The depth is the camera's distance to the z = 0 plane: a camera at z = -10 passes 10.
          const engine::Vector3 world = cam->ScreenToWorldPoint({p.x, p.y, -cam->transform().position().z});
          Managers::Effect().PlayUIEffect(world.xy(), EffectType::Sole, 1);
        }
      }
      _effectPressed = false;
      break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Canceled: break;
  }
}

void InputManager::BackKey() {
  if (engine::Input::touchCount() != 0 || Managers::Data().IsDataLoading ||
      !engine::Input::GetKeyDown(engine::KeyCode::Escape))
    return;
  UIManager& ui = Managers::UI();
  // A visible popup uses up the key even if the one shown last has no PopupHide. A tutorial blocks
  // the quit popup, not the closing of popups.
  if (ui.AnyPopupVisible()) {
    if (engine::GameObject* last = ui.Popups().LastShown())
      if (auto* hider = last->GetComponent<PopupHide>()) hider->Hide();
  } else if (!Managers::Tutorial().IsTutorial) {
    ui.ShowApplicationQuitPopup();
  }
}
