/*
 * Plays a resident's experience gain on a pooled badge. Init copies level and experience from the
 * resident's record, and the animation then works on those copies: GainExp only raises the target,
 * which the Fill routine chases frame by frame, calling LevelUp at each full bar. Once caught up,
 * Fill idles and calls Disable, which starts DelayedHide. The two routines share _isRunning: Fill
 * sets it while the bar moves, and DelayedHide waits until it is false before freeing the badge.
 */
#include "world/ui/UI_GuestLevel.h"

#include <algorithm>

#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/ResidentDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "housing/residents/ResidentController.h"
#include "world/dialog/DialogController.h"

void UI_GuestLevel::Awake() {
  if (!_fill) _fill = engine::GameObject::Create("Fill", gameObject())->AddComponent<engine::ui::Image>();
  if (!_levelTMP) _levelTMP = engine::GameObject::Create("Txt_Level", gameObject())->AddComponent<engine::ui::Text>();
}

void UI_GuestLevel::OnEnable() {
  if (_fillRoutine) StopRoutine(_fillRoutine);
  _fillRoutine = StartRoutine(Fill());
}

void UI_GuestLevel::OnDisable() {
  if (_fillRoutine) StopRoutine(_fillRoutine);
  _fillRoutine = {};
  // A stopped Fill can no longer clear this itself; left true, it would keep a later DelayedHide
  // waiting.
  _isRunning = false;
}

void UI_GuestLevel::FixedUpdate() {
  // A badge whose resident is gone stays where it is.
  if (ResidentController* resident = _resident.Get())
    transform().SetPosition(resident->transform().position() + engine::Vector3{0, kHeight, 0});
}

bool UI_GuestLevel::IsPoolable() const { return !IsActivated; }

void UI_GuestLevel::Init(ResidentController* resident) {
  _resident = resident;
  const auto record = resident ? DataFinder::Resident().FindClientResidentBy(resident->ModelCodeName) : nullptr;
  _curLevel = record ? record->Level : 0;
  _curExp = static_cast<float>(record ? record->Exp : 0);
  // The target starts equal to the current experience, so nothing fills until GainExp raises it.
  _targetExp = record ? record->Exp : 0;
  _maxExp = DataFinder::General().FindNpcExpBy(_curLevel);
  if (engine::ui::Text* label = _levelTMP.Get()) label->SetText(engine::text::FormatInt(_curLevel));
  ShowBar();
}

void UI_GuestLevel::Enable() {
  // A hide still pending from earlier would otherwise free and deactivate the badge just shown.
  if (_hideRoutine) StopRoutine(_hideRoutine);
  _hideRoutine = {};
  IsActivated = true;
  gameObject()->SetActive(true);
}

void UI_GuestLevel::Disable() {
  if (!IsActivated) return;
  if (!gameObject()->activeInHierarchy()) {
    // Nothing fills while hidden: free at once.
    IsActivated = false;
    return;
  }
  if (_hideRoutine) StopRoutine(_hideRoutine);
  _hideRoutine = StartRoutine(DelayedHide());
}

void UI_GuestLevel::ShowBar() {
  // The zero check keeps the division valid; 30 of 120 gives a quarter-full bar.
  if (engine::ui::Image* fill = _fill.Get())
    fill->fillAmount = _curExp == 0 || _maxExp == 0 ? 0.0f : _curExp / static_cast<float>(_maxExp);
}

engine::Routine UI_GuestLevel::Fill() {
  co_await engine::WaitSeconds{kStartDelay};
  for (;;) {
    // Starts at 1 for each chase and keeps growing across level-ups within it.
    float acceleration = 1;
    // A requirement of 0 would level up on every frame: the fill stops there.
    while (_curExp < static_cast<float>(_targetExp) && _maxExp > 0) {
      _isRunning = true;
      const float dt = engine::Time::deltaTime();
      acceleration += dt;
      // The bar stops at the target rather than running past what was gained.
      const float limit = static_cast<float>(std::min(_maxExp, _targetExp));
      _curExp = std::clamp(_curExp + dt * kProgressSpeed * acceleration, 0.0f, std::max(limit, 0.0f));
      ShowBar();
      if (_curExp >= static_cast<float>(_maxExp)) LevelUp();
      co_await engine::NextFrame();
    }
    _isRunning = false;
    co_await engine::WaitSeconds{kIdleTime};
    Disable();
    co_await engine::WaitSeconds{kStartDelay};
  }
}

// Checks at once, so an idle badge hides without the 2 s wait.
engine::Routine UI_GuestLevel::DelayedHide() {
  while (_isRunning) co_await engine::WaitSeconds{kHideCheck};
  IsActivated = false;
  _hideRoutine = {};
  gameObject()->SetActive(false);
}

// With a requirement of 100 and a target of 130, the bar stops at 100, the target becomes 30, and
// the next level fills from 0 towards 30. The badge's own numbers are updated even when the
// resident is gone.
void UI_GuestLevel::LevelUp() {
  const int32_t oldMax = _maxExp;
  _curLevel += 1;
  _curExp = 0;
  _targetExp -= oldMax;
  _maxExp = DataFinder::General().FindNpcExpBy(_curLevel);
  ShowBar();
  if (engine::ui::Text* label = _levelTMP.Get()) label->SetText(engine::text::FormatInt(_curLevel));
  ResidentController* resident = _resident.Get();
  if (!resident) return;
  if (auto* dialog = resident->gameObject()->GetComponentInChildren<DialogController>(true)) dialog->GossipLevelUpTalk();
  resident->AddToEncyc();
}
