/*
 * Keeps the seconds since the last rotation in _savedTime and turns them into either a countdown
 * or a free rotation. Update adds frame time while _timeUpdate is set and, past DEST_TIME,
 * switches itself off and raises Rotatable. The stored timer is read when the component starts or
 * is shown again, and written on binding, on unbinding and on the periodic event in between.
 * ChangeRotation puts everything back to the start of a cycle.
 */
#include "shop/specialsale/ShopRotationController_SpecialSale.h"

#include <algorithm>

#include "core/Managers.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "shop/specialsale/ShopSpecialSalePanel.h"
#include "state/records/Json_Client_SavedTime.h"

void ShopRotationController_SpecialSale::Start() {
  _started = true;
  // Read before binding: BindTimeSaveHandler writes _savedTime at once, so the other order would
  // store the initial 0 over the elapsed time.
  Check_Now_SaveTime();
  BindTimeSaveHandler();
}

void ShopRotationController_SpecialSale::OnEnable() {
  // Shown again after another tab: the clock catches up from the saved timer.
  if (!_started) return;
  Check_Now_SaveTime();
  BindTimeSaveHandler();
}

void ShopRotationController_SpecialSale::OnDisable() {
  // Unbinding writes _savedTime, which before Start is still 0 and would replace the stored time;
  // hence the _started check.
  if (_started && Managers::Instance()) UnbindTimeSaveHandler();
}

void ShopRotationController_SpecialSale::OnDestroy() {
  if (Managers::Instance()) Managers::Time().ePeriodicUpdate.Remove(this);
  // The shake loops without end, so it is killed before the timer icon goes away.
  StopShake();
}

void ShopRotationController_SpecialSale::StopShake() {
  if (_shake) _shake->Kill();
  _shake.reset();
  // A shake cut off midway can leave the icon tilted, so its angles return to zero.
  if (_timer) _timer->transform().SetLocalEulerAngles({0, 0, 0});
}

void ShopRotationController_SpecialSale::Check_Now_SaveTime() {
  _timeUpdate = true;
  StopShake();
  const auto saved = DataFinder::General().FindSavedTimeBy(kSaveTimeName, true);
  const float elapsed =
      saved ? static_cast<float>(TimeManager::LoadUnixTime(saved->EndTime.value_or(""))) + saved->SavedTime : 0.0f;
  // Capped at 14,400 after a long absence; with 3,000 s saved and 600 s since, elapsed is 3,600
  // and 10,800 remain. No saved row gives 0, a full wait.
  _savedTime = std::clamp(elapsed, 0.0f, static_cast<float>(DEST_TIME));
}

void ShopRotationController_SpecialSale::Update() {
  if (!_timeUpdate) return;
  _savedTime += engine::Time::deltaTime();
  const float left = static_cast<float>(DEST_TIME) - _savedTime;
  // The test is strict: a time capped at exactly 14,400 leaves 0 here, and the first frame that
  // adds time makes it negative. Clearing _timeUpdate makes this branch run once per cycle.
  if (left < 0) {
    if (_rotationTimeTMP) _rotationTimeTMP->SetText(TranslateHandler::ReadText("Button_Rotation"));
    Rotatable = true;
    if (_rotationNotice) _rotationNotice->SetActive(true);
    _timeUpdate = false;
    if (_timer) _shake = engine::tween::ShakeRotation(_timer->transform(), 1, {0, 0, 20}, 10)->SetLoops(-1);
    return;
  }
  if (_rotationTimeTMP) _rotationTimeTMP->SetText(TimeManager::ConvertTimeText(engine::TimeSpan::FromSeconds(left)));
}

void ShopRotationController_SpecialSale::BindTimeSaveHandler() {
  UpdateTimeData();
  // Start and each later OnEnable come through here; removing first keeps a single subscription.
  Managers::Time().ePeriodicUpdate.Remove(this);
  Managers::Time().ePeriodicUpdate.Add(this, [this] { UpdateTimeData(); });
}

void ShopRotationController_SpecialSale::UnbindTimeSaveHandler() {
  UpdateTimeData();
  Managers::Time().ePeriodicUpdate.Remove(this);
}

void ShopRotationController_SpecialSale::UpdateTimeData() { Managers::Time().UpdateNowTime(kSaveTimeName, _savedTime); }

void ShopRotationController_SpecialSale::TryChangeRotation() {
  if (Rotatable) {
    ChangeRotation();
    return;
  }
  // With two or more fingers on the screen the paid popup does not open.
  if (engine::Input::touchCount() <= 1) Managers::UI().ShowPopup("RotationConfirm_SpecialSale");
}

void ShopRotationController_SpecialSale::ChangeRotation(bool draw) {
  _timeUpdate = true;
  StopShake();
  Rotatable = false;
  _savedTime = 0;
  if (_rotationNotice) _rotationNotice->SetActive(false);
  if (_panel) {
    // The draw comes before Init_Box because the boxes show what the live rows hold at that
    // moment.
    if (draw) _panel->DrawSpecialSale();
    _panel->Init_Box();
  }
  // The 0 is stored at once, so a reload before the next periodic update does not bring the old
  // elapsed time back.
  UpdateTimeData();
}
