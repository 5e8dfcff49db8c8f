#include "missions/logs/TutorialLog.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_TutorialLog.h"

void TutorialLog::Awake() {
  ObserverManager& hub = Managers::Observer();
  hub.eStartTutorial.Add(this, [this] { Disable(); });
  hub.eShowPopup.Add(this, [this] { Disable(); });
  hub.eEndTutorial.Add(this, [this] { CheckCondition(); });
  hub.eHidePopup.Add(this, [this] { CheckCondition(); });
  SubscribeCount();
  _subscribed = true;
}

void TutorialLog::OnDestroy() { Unsubscribe(); }

void TutorialLog::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  hub.eStartTutorial.Remove(this);
  hub.eShowPopup.Remove(this);
  hub.eEndTutorial.Remove(this);
  hub.eHidePopup.Remove(this);
  UnsubscribeCount();
}

Json_Client_TutorialLog* TutorialLog::_clientData() {
  if (!_clientDataField) _clientDataField = DataFinder::General().FindClientTutorialLogBy(_codeName);
  return _clientDataField.get();
}

void TutorialLog::Init() {
  SetCodeName();
  UpdateText();
  CheckCondition();
}

void TutorialLog::CheckCondition() {
  Json_Client_TutorialLog* row = _clientData();
  if (row && row->CurrentCount < row->SuccessCount) Enable();
  else Completed();
}

void TutorialLog::AddCount() {
  if (Managers::Tutorial().IsTutorial) return;
  Json_Client_TutorialLog* row = _clientData();
  if (!row) return;
  ++row->CurrentCount;
  Managers::Data().Save(StorableDataType::TutorialLog, false);
  UpdateText();
  CheckCondition();
}

void TutorialLog::Completed() {
  Unsubscribe();
  if (Json_Client_TutorialLog* row = _clientData()) row->CurrentCount = row->SuccessCount;
  Managers::Data().Save(StorableDataType::TutorialLog, false);
  Disable();
}

void TutorialLog::Enable() {
  if (!Managers::Tutorial().IsTutorial) gameObject()->SetActive(true);
}

void TutorialLog::Disable() { gameObject()->SetActive(false); }

// ---- burn furniture

void TutoBreakFurnitureLog::SubscribeCount() { Managers::Observer().eFurnitureBreak.Add(this, [this] { AddCount(); }); }
void TutoBreakFurnitureLog::UnsubscribeCount() { Managers::Observer().eFurnitureBreak.Remove(this); }

void TutoBreakFurnitureLog::UpdateText() {
  engine::ui::Text* label = _text.Get();
  Json_Client_TutorialLog* row = _clientData();
  if (!label || !row) return;
  label->SetText(TranslateHandler::ReadText(_codeName) + "\n" + std::to_string(row->CurrentCount) + "/" +
                 std::to_string(row->SuccessCount));
}

// ---- reach level 3

void TutoCookwareLog::SubscribeCount() { Managers::Observer().ePlayerLevelUp.Add(this, [this] { CheckCondition(); }); }
void TutoCookwareLog::UnsubscribeCount() { Managers::Observer().ePlayerLevelUp.Remove(this); }

void TutoCookwareLog::UpdateText() {
  if (engine::ui::Text* label = _text.Get()) label->SetText(TranslateHandler::ReadText(_codeName));
}

void TutoCookwareLog::CheckCondition() {
  if (PlayerLevelOr(0) > 2) Completed();
  else Enable();
}

void TutoCookwareLog::Enable() {
  if (PlayerLevelOr(0) < 3) TutorialLog::Enable();
}
