/*
 * Fills the offline reward popup and runs its two claims, plain and advert. Each showing starts in
 * OnEnable, which reopens the claim and redraws through Init. The plain claim pays at once, while
 * the advert claim hands over an owed grant and finishes in CompleteAD. Both ways share
 * _isClaimed, so once one has paid the other does not, and both end in SaveAndNextPopup, which
 * restamps the time, saves and moves on to the next return check.
 */
#include "missions/popups/Popup_OfflineReward.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/TimeManager.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/OwedGrants.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/BonusStatHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/math/TruncateInt.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "server/ServerTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "missions/OfflineRewardManager.h"
#include "server/AdvertisingManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_SavedTime.h"

void Popup_OfflineReward::OnEnable() {
  SystemPopup::OnEnable();
  // A new showing: a close of the previous one no longer guards it.
  _isHide = false;
  // The popup object is reused, so a flag left from the last showing would make both buttons do
  // nothing.
  _isClaimed = false;
  Init();
}

void Popup_OfflineReward::Init() {
  Managers::Font().InitFontsInPopup(transform(), "Container");
  const OfflineRewardManager& offline = Managers::OfflineReward();
  const int32_t cap = OfflineRewardManager::MaxOfflineMinutes();
  const double away = offline.CompareTime.TotalMinutes();
  _offlineRewardTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Coin, offline.OfflineReward()));
  // The fill is the share of the cap used, held between 0 and 1: 90 minutes away against a cap of
  // 120 gives 0.75. A cap of 0 or less gives an empty bar instead of a division by zero.
  _timeFill->fillAmount = cap > 0 ? static_cast<float>(std::clamp(away / cap, 0.0, 1.0)) : 0.0f;
  _maxTimeTMP->SetText(TranslateHandler::ReadText("Offline_Maxtime") + ": " +
                       TranslateHandler::ConvertTimeOneText("Minutes", cap));
  // From the cap on, the time shown stops at the cap, which is in minutes and so is turned into
  // seconds: 120 becomes 7200.
  _offlineTimeTMP->SetText(away >= cap ? TimeManager::ConvertTimeText(static_cast<int64_t>(cap) * 60)
                                       : TimeManager::ConvertTimeText(offline.CompareTime));
  // Truncated to whole minutes first, so a bonus below one minute counts as 0 and hides its panel.
  const int32_t timeBonus = engine::TruncateToInt32(DataFinder::BonusStat().GetAccumulatedOfflineBonusStats());
  _TimeUpgrade->SetActive(timeBonus != 0);
  _addTimeTMP->SetText(timeBonus != 0 ? "+" + TranslateHandler::ConvertTimeOneText("Minutes", timeBonus) : "");
  const double coinBonus = DataFinder::BonusStat().GetOfflineRewardBonusStats();
  _CoinUpgrade->SetActive(coinBonus != 0);
  // The bonus is a fraction: 0.25 is shown as 25%.
  _addCoinTMP->SetText(coinBonus != 0 ? fmt::format("{0}%", engine::text::FormatGeneral(coinBonus * 100)) : "");
}

void Popup_OfflineReward::GetReward() {
  if (_isClaimed) return;
  // Set before anything else, so a second tap, or OnHide coming in while the popup closes, returns
  // above.
  _isClaimed = true;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  const engine::BigNumber amount = Managers::OfflineReward().OfflineReward();
  Hide();
  Managers::Game().GainMoney(MoneyType::Coin, amount, "Reward_Offline", nullptr, true, false, false);
  SaveAndNextPopup();
}

// Does not set _isClaimed: until CompleteAD runs the plain claim stays open, so an advert that
// brings no reward still leaves the normal coins to take.
void Popup_OfflineReward::GetADReward() {
  if (_isClaimed) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  const engine::BigNumber tripled = Managers::OfflineReward().OfflineReward() * engine::BigNumber(3);
  // The advert can outlast the popup, so the callback holds a handle and does nothing when the
  // popup is gone.
  const engine::Handle<Popup_OfflineReward> self(this);
  // The tripled coins are owed from the advert's reward on, with the moment that ends the time
  // away they pay for (unix seconds).
  Managers::Ads().ShowAds(
      {{kAdvertGrant, kAdvertKind, engine::text::FormatInt(ServerTime::Now().ToUnixSeconds()), tripled,
        "ADReward_Offline"}},
      [self] {
        if (Popup_OfflineReward* popup = self.Get()) popup->CompleteAD();
      },
      "OfflineReward", tripled);
}

void Popup_OfflineReward::PayAdvert(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect) {
  Managers::Game().GainMoney(MoneyType::Coin, grant.amount, grant.cause, effectTarget, isEffect, false, false);
  // The time away is paid up to the advert: the next return counts from there.
  const std::optional<int64_t> at = engine::text::ParseInt(grant.id);
  auto timer = DataFinder::General().FindSavedTimeBy(OfflineRewardManager::kSaveTimeName, true);
  // The stamp is skipped when no record is found, or when the id is not a number or lies outside
  // the calendar; the coins above are paid either way.
  if (timer && at && engine::DateTime::InCalendar(*at)) {
    timer->EndTime = engine::text::FormatDateTime(engine::DateTime::FromUnixSeconds(*at));
    timer->SavedTime = 0;
  }
  Managers::Data().Save(StorableDataType::SavedTime, false);
}

void Popup_OfflineReward::CompleteAD() {
  // Claimed already by the other button: the advert's coins are not paid as well.
  if (_isClaimed) {
    owed_grants::Settle(kAdvertGrant);
    return;
  }
  // Taken before Hide, so OnHide cannot pay the plain amount on top of the advert's.
  _isClaimed = true;
  Hide();
  owed_grants::Pay(kAdvertGrant, nullptr, true);
  SaveAndNextPopup();
}

void Popup_OfflineReward::SaveAndNextPopup() {
  Managers::Time().UpdateNowTime(OfflineRewardManager::kSaveTimeName);
  Managers::Data().Save(StorableDataType::SavedTime, false);
  // The callback captures nothing of the popup, so it can run after the popup has closed.
  DeferredCallHelper::DelayCallBack(
      1.0f,
      [] {
        if (ServerManager* server = Managers::Server()) server->CompareSave(false);
      },
      true);
  Managers::OfflineReward().AfterOfflineCheck();
}

void Popup_OfflineReward::Register() {
  engine::ComponentRegistry::Register<Popup_OfflineReward>("Popup_OfflineReward");
  engine::ComponentRegistry::RegisterOperation<Popup_OfflineReward>("Init", &Popup_OfflineReward::Init);
  PopupFacility::RegisterFactory("Popup_OfflineReward", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("OfflineReward", {800, 700});
    auto* popup = layout.root->AddComponent<Popup_OfflineReward>();
    engine::GameObject* root = layout.root.get();
    engine::GameObject* c = layout.container;
    AddCodeLabel(c, "Txt_Title", {0, 280}, {700, 80}, "OfflineReward_Title");
    popup->_offlineRewardTMP = AddLabel(c, "Txt_Reward", {0, 150}, {600, 90});
    popup->_offlineTimeTMP = AddLabel(c, "Txt_Time", {0, 60}, {600, 60});
    engine::GameObject* fill = AddPanel(c, "Img_Fill", {0, 0}, {600, 30});
    popup->_timeFill = fill->AddComponent<engine::ui::Image>();
    popup->_timeFill->raycastTarget = false;
    popup->_maxTimeTMP = AddLabel(c, "Txt_MaxTime", {0, -60}, {600, 60});
    popup->_TimeUpgrade = AddPanel(c, "TimeUpgrade", {-180, -130}, {260, 60});
    popup->_addTimeTMP = AddLabel(popup->_TimeUpgrade, "Txt_AddTime", {0, 0}, {260, 60});
    popup->_CoinUpgrade = AddPanel(c, "CoinUpgrade", {180, -130}, {260, 60});
    popup->_addCoinTMP = AddLabel(popup->_CoinUpgrade, "Txt_AddCoin", {0, 0}, {260, 60});
    AddButton(c, "Btn_Reward", {-180, -260}, "Button_Reward", OnPopup(root, &Popup_OfflineReward::GetReward));
    AddButton(c, "Btn_AD", {180, -260}, "OfflineReward_AD", OnPopup(root, &Popup_OfflineReward::GetADReward));
    // The root is a member of the local layout, so it is not moved by itself on return and needs
    // std::move.
    return std::move(layout.root);
  });
}
