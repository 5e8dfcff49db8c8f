/*
 * Decides what the remodel tab offers and carries a confirmed remodel through to its reward. Init
 * is the single refresh: showing the panel, the daily reset and the end of the cool-down all lead
 * to it, and it picks between buttons, cool-down and daily countdown. A tap goes through
 * OnRemodeling to the confirmation popup, which calls back TryRemodeling; RemodelingComplete then
 * restarts the cool-down and passes on the reward. The cool-down lives in a TimeKeeper on the same
 * object, while the daily countdown uses the custom update.
 */
#include "remodeling/cycle/RemodelingPanel.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/TimeKeeper.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "remodeling/RemodelingManager.h"
#include "remodeling/cycle/Popup_Remodeling_Confirm.h"
#include "restaurant/CookwareManager.h"
#include "server/IAPManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"

namespace {

// Set by Awake and held as a handle, so Current can give null and its callers must test for it.
engine::Handle<RemodelingPanel> g_current;

const Json_Client_Player* Player() { return Managers::Data().PlayerData(); }

}  // namespace

RemodelingPanel* RemodelingPanel::Current() { return g_current.Get(); }

void RemodelingPanel::Awake() {
  g_current = engine::Handle<RemodelingPanel>(this);
  // Stays subscribed until OnDestroy, so a daily reset runs Init on a disabled panel as well. That
  // is why OnDestroy also checks for a registered update.
  Managers::Observer().eUpdateDaily.Add(this, &RemodelingPanel::Init);
}

void RemodelingPanel::OnEnable() { Init(); }

void RemodelingPanel::OnDisable() {
  // Managers may already be gone when the application ends; the flag is cleared either way.
  if (_isUpdating && Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
  _isUpdating = false;
}

void RemodelingPanel::OnDestroy() {
  if (!Managers::Instance()) return;
  Managers::Observer().eUpdateDaily.Remove(this, &RemodelingPanel::Init);
  if (_isUpdating) Managers::Updater().RemoveCustomUpdate(this);
  _isUpdating = false;
}

// Finds or adds the TimeKeeper on first use, so it can be called before any cool-down was set up.
// The keeper may then still have no Data.
TimeKeeper* RemodelingPanel::Keeper() {
  if (!_timeKeeper) {
    _timeKeeper = gameObject()->GetComponent<TimeKeeper>();
    if (!_timeKeeper) _timeKeeper = gameObject()->AddComponent<TimeKeeper>();
  }
  return _timeKeeper;
}

void RemodelingPanel::Init() {
  const Json_Client_Player* player = Player();
  // Dropping the update first lets each refresh start clean: SetTimeKeeper registers it again only
  // if no remodel is left, so it is never registered twice.
  if (_isUpdating) {
    Managers::Updater().RemoveCustomUpdate(this);
    _isUpdating = false;
  }
  if (!player || player->Count_Remodeling <= 0) {
    SetButtons();
    if (_dailyTimer) _dailyTimer->SetActive(false);
  } else {
    SetTimeKeeper();
  }
  UpdateText();
}

void RemodelingPanel::ShowButtons(bool shown) {
  if (_remodelBtn) _remodelBtn->gameObject()->SetActive(shown);
  if (_premiumBtn) _premiumBtn->gameObject()->SetActive(shown);
}

void RemodelingPanel::SetButtons() {
  if (_timerObject) _timerObject->SetActive(false);
  ShowButtons(true);
  if (_countRemodelableTMP) _countRemodelableTMP->gameObject()->SetActive(true);
  const Json_Client_Player* player = Player();
  // Must follow ShowButtons(true), which would otherwise bring the premium button back before the
  // first remodel.
  if (_premiumBtn && (!player || player->Count_Remodeling <= 0)) _premiumBtn->gameObject()->SetActive(false);
  // Grey is only a look; the tap still arrives and OnRemodeling repeats the level test. A total of
  // 99 is grey, 100 is not.
  const bool met = Managers::Cookware().GetCookwareTotalLevel() >= kReqLevel;
  if (_remodelBtn) _remodelBtn->sprite = met ? _remodelSprite : _gray;
  if (_premiumBtn) _premiumBtn->sprite = met ? _premiumSprite : _gray;
}

void RemodelingPanel::SubscribeKeeper() {
  TimeKeeper* keeper = Keeper();
  // Init runs many times on one keeper. Without removing the old handlers first, each refresh
  // would add another set and one tick would update the text several times.
  keeper->eElapsed.Remove(this);
  keeper->eApplyUnixTime.Remove(this);
  keeper->eTimeCompleted.Remove(this);
  keeper->eElapsed.Add(this, [this] { UpdateTimeText(); });
  keeper->eApplyUnixTime.Add(this, [this] { UpdateTimeText(); });
  keeper->eTimeCompleted.Add(this, [this] { Init(); });
}

void RemodelingPanel::SetTimeKeeper() {
  if (_dailyTimer) _dailyTimer->SetActive(false);
  const Json_Client_Player* player = Player();
  // Tested before the cool-down, so a player with no remodels left sees the daily countdown even
  // while the half hour is still running.
  if (!player || player->Count_DailyRemodelingable <= 0) {
    if (_timerObject) _timerObject->SetActive(false);
    Managers::Updater().RegisterCustomUpdate(this);
    _isUpdating = true;
    if (_dailyTimer) _dailyTimer->SetActive(true);
    ShowButtons(false);
    // Fills the label now instead of showing old text until the first update.
    CustomUpdate();
    return;
  }
  TimeKeeper* keeper = Keeper();
  keeper->Init(kSavedTimeName, kHalfHour);
  SubscribeKeeper();
  // This is also the way out of a finished cool-down: eTimeCompleted calls Init, which comes back
  // here with no time remaining and shows the buttons.
  if (keeper->RemainingTime() <= 0) {
    SetButtons();
    return;
  }
  if (_timerObject) _timerObject->SetActive(true);
  keeper->Bind();
  keeper->ApplyUnixTime();
  UpdateTimeText();
  ShowButtons(false);
}

void RemodelingPanel::CustomUpdate() {
  if (_dailyTimeTMP) _dailyTimeTMP->SetText(TimeManager::ConvertTimeText(Managers::Time().Get_DailyTime()));
}

void RemodelingPanel::UpdateTimeText() {
  const int remaining = _timeKeeper ? _timeKeeper->RemainingTime() : 0;
  if (_timeTMP) _timeTMP->SetText(TimeManager::ConvertTimeText(static_cast<int64_t>(remaining < 0 ? 0 : remaining)));
}

void RemodelingPanel::UpdateText() {
  // Refreshed before UpdateReward, which computes the reward from this stored level. A level of 87
  // is written in red as 87/100, and 100 turns green.
  _cookwareLv = Managers::Cookware().GetCookwareTotalLevel();
  if (_reqLevTMP)
    _reqLevTMP->SetText(fmt::format(fmt::runtime(_cookwareLv >= kReqLevel ? kGreenFormat : kRedFormat), _cookwareLv,
                                    kReqLevel));
  const Json_Client_Player* player = Player();
  if (_countRemodelableTMP)
    _countRemodelableTMP->SetText(fmt::format("{0} {1}/{2}", TranslateHandler::ReadText("Daily"),
                                              player ? player->Count_DailyRemodelingable : 0, kDailyRemodels));
  UpdateReward();
}

void RemodelingPanel::UpdateReward() {
  // Starts again from the base reward, replacing the multiplied value that RemodelingComplete
  // leaves in this field.
  _rewardValue = DataFinder::Remodeling().CalculateChuruReward(_cookwareLv);
  if (_rewardValueTMP)
    _rewardValueTMP->SetText("<sprite=4>" + TranslateHandler::ConvertValue(engine::BigNumber(_rewardValue)));
}

void RemodelingPanel::OnRemodeling(bool isPremium) {
  PlayButtonSound();
  const Json_Client_Player* player = Player();
  if (!player || player->Count_DailyRemodelingable <= 0) return;
  // Same limit as in SetButtons: 99 stops here, 100 goes on.
  if (Managers::Cookware().GetCookwareTotalLevel() <= kReqLevel - 1) return;
  if (auto* confirm = Managers::UI().ShowPopup<Popup_Remodeling_Confirm>("Remodeling_Confirm"))
    confirm->Init(isPremium, this);
}

void RemodelingPanel::OnSkipTimer() {
  PlayButtonSound();
  const Json_Client_Player* player = Player();
  if (!player || player->Count_DailyRemodelingable <= 0) return;
  Managers::UI().ShowPopup("RemodelingSkipTime");
}

void RemodelingPanel::TryRemodeling(bool isPremium) {
  // Returning before _isPremium is written matters: a normal confirm during a waiting premium
  // request would otherwise change what RemodelingComplete pays when the reply comes.
  if (_isRequesting) return;
  _isPremium = isPremium;
  if (!isPremium) {
    RemodelingComplete();
    return;
  }
  GameManager& game = Managers::Game();
  if (!game.CheckMoney(MoneyType::Diamond, engine::BigNumber(kPrice), true)) return;
  // Built before the request, so the dump holds the player rows as they are before
  // RemodelingComplete runs.
  const std::string rows = RecordRowsToJson(
      ParseRecordRows<Json_Client_Player>(RecordRowsToJson(Managers::Data().Client_PlayerList)));
  engine::Handle<RemodelingPanel> self(this);
  // Takes the result of UseDiamond as the waiting state. Both callbacks clear it, so a failed
  // request leaves the panel ready for another try.
  _isRequesting = game.UseDiamond(
      kPremiumType, 0, kPrice, kPremiumType, ServerManager::CreateDump("Player", rows),
      [self] {
        if (RemodelingPanel* panel = self.Get()) {
          panel->_isRequesting = false;
          panel->RemodelingComplete();
        }
      },
      [self] {
        if (RemodelingPanel* panel = self.Get()) panel->_isRequesting = false;
      });
}

void RemodelingPanel::RemodelingComplete() {
  TimeKeeper* keeper = Keeper();
  // Before the first remodel Init does not reach SetTimeKeeper, so the keeper may have no data yet
  // and ResetTime needs it set up here.
  if (!keeper->Data()) keeper->Init(kSavedTimeName, kHalfHour);
  keeper->ResetTime();
  double reward = _rewardValue;
  // The two bonuses multiply: a base of 200 gives 600 for premium and 1200 with
  // Apply_RemodelChurDouble as well.
  if (_isPremium) reward *= 3;
  if (Managers::IAP().Apply_RemodelChurDouble) reward *= 2;
  _rewardValue = reward;
  RemodelingManager& remodeling = Managers::Remodeling();
  remodeling.UpdateAccumulationEventMission();
  // The level is read and the reward handed over before CookwareReset is called, so both rest on
  // the state the player remodelled with.
  Managers::Mission().ReceiveReport("Remodel_CookwareLv", Managers::Cookware().GetCookwareTotalLevel(), false);
  remodeling.SetRemodelingReward(reward);
  remodeling.CookwareReset(false);
}

void RemodelingPanel::ReduceTimer() {
  // kHalfHour is the full length given to the keeper, so it covers whatever remains, be it 1200
  // seconds or 5. A keeper without data is left alone.
  if (TimeKeeper* keeper = Keeper(); keeper->Data()) keeper->ReduceTime(kHalfHour);
}
