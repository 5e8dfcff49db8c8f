/*
 * Counts up the seconds since the last rotation and unlocks the free rotation when they pass the
 * limit. Init loads the saved time before it binds the periodic store; Update advances it and, at
 * run-out, sets Rotatable and starts the shake. A tap arrives in TryChangeRotation, which either
 * rotates through the panel and restarts the count or opens the confirmation popup.
 */
#include "shop/costume/ShopRotationController_Customize.h"

#include <algorithm>

#include "core/Managers.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "shop/costume/ShopCostumePanel.h"
#include "state/records/Json_Client_SavedTime.h"

namespace tw = engine::tween;

void ShopRotationController_Customize::Start() { Init(); }

// The load must come first: binding stores _savedTime at once and would otherwise overwrite the
// saved time with 0.
void ShopRotationController_Customize::Init() {
  Check_Now_SaveTime();
  if (_savedTime > kRotationSeconds) ChangeRotation();
  BindTimeSaveHandler();
}

// The angle is set back because a killed shake can leave the timer tilted.
void ShopRotationController_Customize::StopShake() {
  if (_shake) _shake->Kill();
  _shake.reset();
  if (_timer) _timer->transform().SetLocalEulerAngles({0, 0, 0});
}

void ShopRotationController_Customize::Check_Now_SaveTime() {
  _timeUpdate = true;
  StopShake();
  const auto saved = DataFinder::General().FindSavedTimeBy(kSaveTimeName, true);
  // With 1,800 from LoadUnixTime and 3,600 already stored, 5,400 s have passed and 9,000 remain.
  // No saved timer counts as 0.
  const float elapsed =
      saved ? static_cast<float>(TimeManager::LoadUnixTime(saved->EndTime.value_or(""))) + saved->SavedTime : 0.0f;
  // An expired timer is held at exactly 14,400, so the next frame that adds time passes the limit
  // in Update and unlocks the rotation. A negative sum becomes 0.
  _savedTime = std::clamp(elapsed, 0.0f, kRotationSeconds);
}

void ShopRotationController_Customize::Check_AutoRotate() {
  Check_Now_SaveTime();
  if (kRotationSeconds - _savedTime < 0) ChangeRotation();
}

void ShopRotationController_Customize::Update() {
  if (!_timeUpdate) return;
  _savedTime += static_cast<float>(engine::Time::deltaTime());
  const float left = kRotationSeconds - _savedTime;
  if (_rotationTimeTMP) _rotationTimeTMP->SetText(TimeManager::ConvertTimeText(static_cast<int64_t>(left > 0 ? left : 0)));
  if (left >= 0) return;
  if (_rotationTimeTMP) _rotationTimeTMP->SetText(TranslateHandler::ReadText("Button_Rotation"));
  Rotatable = true;
  if (_rotationNotice) _rotationNotice->SetActive(true);
  // Stops the count, so the run-out steps happen once and not in each later frame.
  _timeUpdate = false;
  if (_timer) {
    StopShake();
    _shake = tw::ShakeRotation(_timer->transform(), 1, {0, 0, 20}, 10, true);
    // The shake loops without end, so it lasts until StopShake kills it.
    _shake->SetTarget(this)->SetLoops(-1, tw::LoopType::Restart);
  }
}

// The count is zeroed and the notice hidden before the shop rechecks its category notice, and the
// new time is stored last.
void ShopRotationController_Customize::ChangeRotation() {
  _timeUpdate = true;
  StopShake();
  Rotatable = false;
  _savedTime = 0;
  if (_rotationNotice) _rotationNotice->SetActive(false);
  if (_panel) _panel->Rotation_Customize();
  Managers::UI().SendToOpenPopup("Shop", "CheckCategoryNotice");
  UpdateTimeData();
}

void ShopRotationController_Customize::TryChangeRotation() {
  if (Rotatable) {
    ChangeRotation();
    return;
  }
  Managers::UI().ShowPopup("RotationConfirm_Customize");
}

void ShopRotationController_Customize::BindTimeSaveHandler() {
  UpdateTimeData();
  // Keeps a repeated bind from adding a second listener; the store above still happens.
  if (_bound) return;
  _bound = true;
  Managers::Time().ePeriodicUpdate.Add(this, [this] { UpdateTimeData(); });
}

// Called from both OnDisable and OnDestroy; the cleared flag makes the second call do nothing. The
// time is stored once more before the listener goes.
void ShopRotationController_Customize::UnbindTimeSaveHandler() {
  if (!_bound || !Managers::Instance()) return;
  _bound = false;
  UpdateTimeData();
  Managers::Time().ePeriodicUpdate.Remove(this);
}

void ShopRotationController_Customize::OnDisable() { UnbindTimeSaveHandler(); }

void ShopRotationController_Customize::OnDestroy() {
  StopShake();
  UnbindTimeSaveHandler();
}

void ShopRotationController_Customize::UpdateTimeData() {
  if (Managers::Instance()) Managers::Time().UpdateNowTime(kSaveTimeName, _savedTime);
}
