/*
 * Animates the level gauge and, separately, works out the stored level and experience. Init copies
 * the record into _curExp and _targetExp; GainExp then moves only the target, and FillRoutine
 * draws the current value after it frame by frame. AddExperience is the static counterpart that
 * changes the record itself, so both must level up by the same requirements.
 */
#include "housing/residents/presents/PresentLevelPanel.h"

#include <string>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "housing/ResidentManager.h"
#include "housing/residents/ResidentController.h"
#include "housing/residents/presents/Popup_Present.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Resident.h"

ResidentController* PresentLevelPanel::Resident() {
  if (!_resident) _resident = Managers::Resident().SelectedResident.Get();
  return _resident.Get();
}

Json_Client_Resident* PresentLevelPanel::Record() {
  ResidentController* resident = Resident();
  return resident ? resident->Client.get() : nullptr;
}

int32_t PresentLevelPanel::Requirement(int32_t level) { return DataFinder::General().FindNpcExpBy(level); }

void PresentLevelPanel::OnEnable() { _fillCoroutine = StartRoutine(FillRoutine()); }

void PresentLevelPanel::OnDisable() {
  StopRoutine(_fillCoroutine);
  _isRunning = false;
}

// Sets target and current value alike, so that the fill routine finds nothing to do until GainExp
// is called. It also discards a fill cut short by OnDisable, since the record already holds the
// real values.
void PresentLevelPanel::Init() {
  _resident = Managers::Resident().SelectedResident.Get();
  if (_levelPanel) _levelPanel->SetActive(false);
  if (_maxPanel) _maxPanel->SetActive(false);
  const Json_Client_Resident* record = Record();
  _curLevel = record ? record->Level : 0;
  _curExp = record ? static_cast<float>(record->Exp) : 0.0f;
  _targetExp = _curExp;
  _maxExp = static_cast<float>(Requirement(_curLevel));
  _isRunning = false;
  UpdateTexts();
  if (_fill) _fill->fillAmount = Fill();
  CheckPanel();
}

// An empty gauge is returned for a requirement of 0, which also avoids dividing by it.
float PresentLevelPanel::Fill() const { return _curExp == 0 || _maxExp == 0 ? 0.0f : _curExp / _maxExp; }

void PresentLevelPanel::UpdateTexts() {
  if (_curLvTMP) _curLvTMP->SetText(std::to_string(_curLevel));
  if (_nextLvTMP) _nextLvTMP->SetText(std::to_string(_curLevel + 1));
}

void PresentLevelPanel::GainExp(int32_t exp) {
  _targetExp += static_cast<float>(exp);
  if (ResidentController* resident = Resident()) resident->ThankForGift();
}

// Carries the surplus over and can pass several levels in one call. If level 3 needs 100, a record
// with 80 that gets 50 has 130, so it becomes level 4 with 30. A requirement of 0 or less ends the
// loop and keeps the experience.
void PresentLevelPanel::AddExperience(Json_Client_Resident& record, int32_t exp) {
  int32_t level = record.Level;
  int32_t have = record.Exp + exp;
  int32_t need = Requirement(level);
  while (need > 0 && have >= need) {
    have -= need;
    ++level;
    need = Requirement(level);
    if (level > kMaxLevel - 1) {
      level = kMaxLevel;
      have = 0;
      break;
    }
  }
  record.Level = level;
  record.Exp = have;
}

void PresentLevelPanel::LevelUp() {
  ++_curLevel;
  _curExp = 0;
  // Must come before _maxExp takes the next level's value. With a target of 130 and a requirement
  // of 100, the gauge restarts at 0 and heads for 30, the same remainder that AddExperience
  // stores.
  _targetExp -= _maxExp;
  _maxExp = static_cast<float>(Requirement(_curLevel));
  if (_fill) _fill->fillAmount = 0;
  UpdateTexts();
  CheckPanel();
  if (_curLevel >= kMaxLevel) engine::Debug::Log("[Present] Max Level");
}

void PresentLevelPanel::CheckPanel() {
  const bool max = _curLevel >= kMaxLevel;
  if (_levelPanel) _levelPanel->SetActive(!max);
  if (_maxPanel) _maxPanel->SetActive(max);
}

// Polls for a new target every 0.05 s and runs for as long as the panel is enabled. Acceleration
// starts again at 1 for each fill, so 50 experience takes about half a second.
engine::Routine PresentLevelPanel::FillRoutine() {
  for (;;) {
    co_await engine::WaitSeconds(kPause);
    float acceleration = 1;
    // At level 10, or at a level without a requirement, the gauge has nothing to fill towards.
    while (_curExp < _targetExp && _curLevel < kMaxLevel && _maxExp > 0) {
      _isRunning = true;
      const auto dt = static_cast<float>(engine::Time::deltaTime());
      acceleration += dt;
      _curExp += dt * acceleration * kFillSpeed;
      if (_curExp >= _maxExp) LevelUp();
      if (_fill) _fill->fillAmount = Fill();
      co_await engine::NextFrame();
    }
    // Stopped short of the target: what is left is dropped, so that a present still ends.
    const bool stopped = _curExp < _targetExp;
    if (stopped) _targetExp = _curExp;
    // Reports the end once per fill. The stopped case matters where the loop never ran, as at the
    // top level: without it CompleteGiftGiving would not be called and the popup would stay
    // locked.
    if (_isRunning || stopped) {
      _isRunning = false;
      if (Popup_Present* popup = _presentPopup.Get()) popup->CompleteGiftGiving();
    }
  }
}
