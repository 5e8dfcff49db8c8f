/*
 * Shows the remodeling offer only to players who have remodeled, and drives its countdown label
 * from a TimeKeeper on the same object. Start and Enable both lead to SetTimeKeeper once a saved
 * timer exists; it hooks the keeper's events to this button and either closes the offer or starts
 * the count. The saved timer, not this object, holds the time left, so the button can be destroyed
 * and rebuilt during the offer.
 */
#include "core/hud/panels/UI_SpecialPack.h"

#include "core/Managers.h"
#include "core/TimeKeeper.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/ui/Text.h"
#include "state/records/Json_Client_Player.h"

void UI_SpecialPack::Awake() {
  UI_Button::Awake();
  Managers::UI().IAPSpecialPack = this;
}

void UI_SpecialPack::Start() {
  UI_Button::Start();
  if (!HasRemodeled()) {
    _specialPackable = false;
    Disable();
  } else if (HasTimer()) {
    SetTimeKeeper();
  }
}

void UI_SpecialPack::OnDestroy() {
  if (TimeKeeper* keeper = _timeKeeper.Get()) {
    keeper->eElapsed.Remove(this);
    keeper->eApplyUnixTime.Remove(this);
    keeper->eTimeCompleted.Remove(this);
  }
  // Managers may already be gone at shutdown, and the slot is cleared only while it still points
  // to this button, so a successor's registration survives.
  if (Managers::Instance() && Managers::UI().IAPSpecialPack.Get() == this) Managers::UI().IAPSpecialPack = nullptr;
  UI_Button::OnDestroy();
}

bool UI_SpecialPack::HasRemodeled() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return player && player->Count_Remodeling != 0;
}

bool UI_SpecialPack::HasTimer() { return DataFinder::General().FindSavedTimeBy(kTimerName, false) != nullptr; }

void UI_SpecialPack::Enable() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // HasRemodeled is true only with player data present, so player can be read after it.
  if (!HasRemodeled() || !player->IAP_Open_Deco_SpecialPack) return;
  _isActivated = true;
  gameObject()->SetActive(true);
  if (HasTimer()) SetTimeKeeper();
}

TimeKeeper* UI_SpecialPack::Keeper() {
  // The handle turns empty if the component is destroyed; the keeper is then looked up or added
  // again.
  if (!_timeKeeper) {
    TimeKeeper* keeper = gameObject()->GetComponent<TimeKeeper>();
    if (!keeper) keeper = gameObject()->AddComponent<TimeKeeper>();
    _timeKeeper = engine::Handle<TimeKeeper>(keeper);
  }
  return _timeKeeper.Get();
}

void UI_SpecialPack::SetTimeKeeper() {
  TimeKeeper* keeper = Keeper();
  keeper->Init(kTimerName, kOfferSeconds);
  // This method can run several times on one keeper, from Start and from each Enable. Removing the
  // old handlers first keeps every event at one call per handler.
  keeper->eElapsed.Remove(this);
  keeper->eApplyUnixTime.Remove(this);
  keeper->eTimeCompleted.Remove(this);
  keeper->eElapsed.Add(this, [this] { UpdateTimeText(); });
  keeper->eApplyUnixTime.Add(this, [this] { UpdateTimeText(); });
  keeper->eTimeCompleted.Add(this, [this] { TimeCompleted(); });
  // An expired timer is closed before it is bound. Enable activates the object first, so an offer
  // that ran out is switched on and passed to Disable within the same call.
  if (keeper->RemainingTime() <= 0) {
    _specialPackable = false;
    Disable();
    return;
  }
  _specialPackable = true;
  // The time away is taken once, when the timer starts counting here; a bound timer counts (and
  // catches up after a pause) by itself, so binding again must not add the time away twice.
  if (!keeper->HasBind()) {
    keeper->Bind();
    keeper->ApplyUnixTime();
  }
  UpdateTimeText();
}

void UI_SpecialPack::UpdateTimeText() {
  engine::ui::Text* label = _timeTMP.Get();
  TimeKeeper* keeper = _timeKeeper.Get();
  if (!label || !keeper) return;
  const int32_t remaining = keeper->RemainingTime();
  // A negative remainder is shown as zero: -5 becomes 0.
  label->SetText(TimeManager::ConvertTimeText(static_cast<int64_t>(remaining < 0 ? 0 : remaining)));
}

void UI_SpecialPack::TimeCompleted() { Disable(); }
