/*
 * Runs the countdown between two free claims. While the player row says not ready, CustomUpdate
 * adds frame time to _savedTime, and TimeOut turns the flag back on once _destTime is passed.
 * View_AD leads through WatchedAD to the panel or straight to View_AD_Complete, which turns the
 * flag off and starts over from zero. Between BindTimeSaveHandler and UnbindTimeSaveHandler each
 * periodic update writes the elapsed seconds to the saved timer.
 */
#include "shop/furniture/Box_Shop_Furniture_AD.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "shop/furniture/ShopFurnitureSetPanel.h"
#include "shop/gacha/Popup_Gacha.h"
#include "state/GameManager.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"

namespace {

Json_Client_Player* PlayerRow() { return Managers::Data().PlayerData(); }

}  // namespace

// A missing player row counts as not ready, so nothing can be claimed without it.
bool Box_Shop_Furniture_AD::IsReady() const {
  const Json_Client_Player* player = PlayerRow();
  return player && player->ShopAdFurnitureEnable;
}

void Box_Shop_Furniture_AD::OnEnable() { Init(); }

void Box_Shop_Furniture_AD::OnDisable() {
  UnbindTimeSaveHandler();
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

void Box_Shop_Furniture_AD::Init() {
  if (!Managers::Instance()) return;
  if (IsReady()) {
    if (_textTMP) _textTMP->SetActive(true);
    if (_countTMP) _countTMP->gameObject()->SetActive(false);
  } else {
    const auto saved = DataFinder::General().FindSavedTimeBy(kSaveTimeName, true);
    // _savedTime counts up: the seconds stored plus the time LoadUnixTime gives for the end stamp.
    // With 3000 stored and 700 more, 3700 passes the 3600 of _destTime and the offer is ready at
    // once; without a saved row counting starts at 0.
    _savedTime = saved ? static_cast<float>(TimeManager::LoadUnixTime(saved->EndTime.value_or(""))) + saved->SavedTime : 0;
    if (_savedTime > _destTime) {
      _savedTime = _destTime;
      TimeOut();
    } else {
      if (_textTMP) _textTMP->SetActive(false);
      if (_countTMP) _countTMP->gameObject()->SetActive(true);
    }
  }
  if (!IsReady()) BindTimeSaveHandler();
  // Registered in the ready state too, so that the countdown after a claim runs without another
  // Init.
  Managers::Updater().RegisterCustomUpdate(this);
}

void Box_Shop_Furniture_AD::CustomUpdate() {
  if (IsReady()) return;
  _savedTime += static_cast<float>(engine::Time::deltaTime());
  const float left = _destTime - _savedTime;
  // Cut to whole seconds and kept from going below zero: 59.9 left is passed on as 59.
  if (_countTMP) _countTMP->SetText(TimeManager::ConvertTimeText(static_cast<int64_t>(left > 0 ? left : 0)));
  if (left < 0) TimeOut();
}

void Box_Shop_Furniture_AD::TimeOut() {
  // Zeroed before the unbind, because UnbindTimeSaveHandler writes _savedTime to the timer once
  // more.
  _savedTime = 0;
  UnbindTimeSaveHandler();
  if (_textTMP) _textTMP->SetActive(true);
  if (_countTMP) _countTMP->gameObject()->SetActive(false);
  if (Json_Client_Player* player = PlayerRow()) player->ShopAdFurnitureEnable = true;
  Managers::Data().Save(StorableDataType::Player, false);
}

void Box_Shop_Furniture_AD::View_AD() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (!IsReady()) return;
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial) {
    Managers::Game().SendMessage(TranslateHandler::ReadText("Message_Tutorial"));
    return;
  }
  tutorial.HideTouchGuide(false);
  WatchedAD();
}

void Box_Shop_Furniture_AD::WatchedAD() {
  ShopFurnitureSetPanel* panel = nullptr;
  // The nearest panel above the box takes over the claim; a box without one completes it itself.
  for (engine::Transform* t = transform().parent(); t && !panel; t = t->parent())
    panel = t->gameObject()->GetComponent<ShopFurnitureSetPanel>();
  if (panel) panel->Complete_ViewAd_Furniture(this);
  else View_AD_Complete();
}

void Box_Shop_Furniture_AD::View_AD_Complete() {
  if (!IsReady()) return;
  if (_textTMP) _textTMP->SetActive(false);
  if (_countTMP) _countTMP->gameObject()->SetActive(true);
  // The flag goes off before the reveal, so a second call stops at IsReady.
  if (Json_Client_Player* player = PlayerRow()) player->ShopAdFurnitureEnable = false;
  Managers::Data().Save(StorableDataType::Player, false);
  _savedTime = 0;
  BindTimeSaveHandler();
  // The furniture is drawn and granted with the claim, in this frame; the reveal shows it.
  Popup_Gacha::Reveal(GachaType::Shop_Furniture, "");
}

void Box_Shop_Furniture_AD::BindTimeSaveHandler() {
  // Subscribes once however often it is called; the write below stores the current value without
  // waiting for the first periodic update.
  if (_bound) return;
  _bound = true;
  UpdateTimeData();
  Managers::Time().ePeriodicUpdate.Add(this, [this] { UpdateTimeData(); });
}

void Box_Shop_Furniture_AD::UnbindTimeSaveHandler() {
  if (!_bound || !Managers::Instance()) return;
  _bound = false;
  UpdateTimeData();
  Managers::Time().ePeriodicUpdate.Remove(this);
}

void Box_Shop_Furniture_AD::UpdateTimeData() { Managers::Time().UpdateNowTime(kSaveTimeName, _savedTime); }
