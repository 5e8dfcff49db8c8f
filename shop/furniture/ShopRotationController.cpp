/*
 * Counts up the seconds of the current shop rotation and shows what is left of kRotationSeconds.
 * Start loads the saved count, begins a new rotation if it has run out, and hooks up the periodic
 * save. Update then adds frame time until the limit is passed, where it shows the due text and the
 * notice and shakes the timer until StopShake.
 */
#include "shop/furniture/ShopRotationController.h"

#include "core/Managers.h"
#include "core/TimeManager.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "state/records/Json_Client_SavedTime.h"

namespace tw = engine::tween;

void ShopRotationController::Start() { Init(); }

void ShopRotationController::Init() {
  Check_Now_SaveTime();
  if (_savedTime > kRotationSeconds) ChangeRotation();
  BindTimeSaveHandler();
}

void ShopRotationController::StopShake() {
  if (_shake) _shake->Kill();
  _shake.reset();
  // A shake killed midway can leave the timer tilted, so it is set upright again.
  if (_timer) _timer->transform().SetLocalEulerAngles({0, 0, 0});
}

void ShopRotationController::Check_Now_SaveTime() {
  _timeUpdate = true;
  StopShake();
  const auto saved = DataFinder::General().FindSavedTimeBy(kSaveTimeName, true);
  _savedTime =
      saved ? static_cast<float>(TimeManager::LoadUnixTime(saved->EndTime.value_or(""))) + saved->SavedTime : 0.0f;
}

void ShopRotationController::Update() {
  if (!_timeUpdate) return;
  _savedTime += static_cast<float>(engine::Time::deltaTime());
  // Fractions are cut off for display, so 0.4 seconds left already counts as 0, while the due
  // state begins only below 0.
  const float left = kRotationSeconds - _savedTime;
  if (_rotationTimeTMP) _rotationTimeTMP->SetText(TimeManager::ConvertTimeText(static_cast<int64_t>(left > 0 ? left : 0)));
  if (left >= 0) return;
  if (_rotationTimeTMP) _rotationTimeTMP->SetText(kDueText);
  _rotateAble = true;
  if (_rotationNotice) _rotationNotice->SetActive(true);
  // This stops the count, so the due steps run once and not in every frame.
  _timeUpdate = false;
  if (_timer) {
    StopShake();
    _shake = tw::ShakeRotation(_timer->transform(), 1, {0, 0, 20}, 10, true);
    _shake->SetTarget(this)->SetLoops(-1, tw::LoopType::Restart);
  }
}

void ShopRotationController::ChangeRotation() {
  _timeUpdate = true;
  StopShake();
  _rotateAble = false;
  _savedTime = 0;
  if (_rotationNotice) _rotationNotice->SetActive(false);
  UpdateTimeData();
}

void ShopRotationController::Check_AutoRotate() {
  Check_Now_SaveTime();
  if (_savedTime > kRotationSeconds) ChangeRotation();
}

void ShopRotationController::BindTimeSaveHandler() {
  UpdateTimeData();
  if (_bound) return;
  _bound = true;
  Managers::Time().ePeriodicUpdate.Add(this, [this] { UpdateTimeData(); });
}

void ShopRotationController::UnbindTimeSaveHandler() {
  // OnDisable and OnDestroy both come here; after a completed first call the second finds _bound
  // false and leaves.
  if (!_bound || !Managers::Instance()) return;
  _bound = false;
  UpdateTimeData();
  Managers::Time().ePeriodicUpdate.Remove(this);
}

void ShopRotationController::OnDisable() { UnbindTimeSaveHandler(); }

void ShopRotationController::OnDestroy() {
  StopShake();
  UnbindTimeSaveHandler();
}

void ShopRotationController::UpdateTimeData() {
  if (Managers::Instance()) Managers::Time().UpdateNowTime(kSaveTimeName, _savedTime);
}
