/*
 * Shortens a burning campfire's time by an advert, or ends it for diamonds, and shows the time
 * left while the popup is enabled. Each custom update refreshes the timer label and the price in
 * _diamond, which UseDiamond then charges. On the advert path ShowAds gets a grant of 1800
 * seconds, and CompleteAD has it paid, with PayAdvertSkip changing and saving the records. On the
 * diamond path _isSpending blocks a second request until the server's answer, and DiamondSkipDone
 * ends the fire.
 */
#include "housing/campfire/Popup_CampfireSkipTime.h"

#include <cmath>

#include <fmt/format.h>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/OwedGrants.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/math/BigNumber.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/campfire/NPC_Campfire.h"
#include "server/AdvertisingManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"
#include "world/CharacterManager.h"

NPC_Campfire* Popup_CampfireSkipTime::Keeper() { return Managers::Character().Campfire.Get(); }

void Popup_CampfireSkipTime::OnEnable() {
  SystemPopup::OnEnable();
  _isHide = false;
  _isSpending = false;
  Managers::Updater().RegisterCustomUpdate(this);
  UpdateText();
  // Called once by hand so that the timer and the price are filled in before the first regular
  // update.
  CustomUpdate();
}

void Popup_CampfireSkipTime::OnDisable() {
  // The managers may already be gone when the popup is disabled during shutdown.
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

void Popup_CampfireSkipTime::UpdateText() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // Without a player record the label shows 0 adverts left, and CheckADEnable shows the button as
  // unavailable.
  const int left = player ? player->CampfireADCount : 0;
  if (_adTimeTMP)
    _adTimeTMP->SetText(fmt::format("-{0} ({1}/{2})", TranslateHandler::ConvertTimeOneText("Minutes", kAdSkipTime / 60),
                                    left, kAdPerDay));
  CheckADEnable();
}

void Popup_CampfireSkipTime::CheckADEnable() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  const bool available = player && player->CampfireADCount > 0;
  if (_adBtn) _adBtn->sprite = _btnSprites[available ? 1 : 0];
  if (_adIcon) _adIcon->SetActive(available);
}

void Popup_CampfireSkipTime::CustomUpdate() {
  NPC_Campfire* keeper = Keeper();
  if (!keeper) return;
  if (_timerTMP) _timerTMP->SetText(keeper->TimerText());
  // The remainder is dropped: 150 seconds cost 2 diamonds, and 59 seconds cost 0, which UseDiamond
  // treats as free.
  _diamond = keeper->CurTime() / 60;
  if (_diamondTMP) _diamondTMP->SetText(fmt::format("<sprite=1>{0}", _diamond));
}

void Popup_CampfireSkipTime::ShowAD() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player || player->CampfireADCount < 1) return;
  engine::Handle<Popup_CampfireSkipTime> self(this);
  // The skip is owed from the advert's reward on.
  Managers::Ads().ShowAds(
      {{kAdvertGrant, kAdvertKind, "", engine::BigNumber(kAdSkipTime), kCause}},
      [self] {
        if (Popup_CampfireSkipTime* popup = self.Get()) popup->CompleteAD();
      },
      kCause, engine::BigNumber(kAdSkipTime), this);
}

// Static and working on saved data alone, so it does not depend on an open popup. An amount that
// cannot be parsed skips 0 seconds, though the day's count still goes down.
void Popup_CampfireSkipTime::PayAdvertSkip(const owed_grants::Grant& grant, engine::GameObject*, bool) {
  DataManager& data = Managers::Data();
  if (Json_Client_Player* player = data.PlayerData()) player->CampfireADCount -= 1;
  NPC_Campfire::SkipSavedTime(engine::text::ParseInt32(grant.amount.ToString()).value_or(0));
  // The day's count and the stamped timer in one frame.
  data.Save(StorableDataType::Player, false);
  data.Save(StorableDataType::SavedTime, false);
}

void Popup_CampfireSkipTime::CompleteAD() {
  // Paid before UpdateText, so that the label shows the lowered count.
  owed_grants::Pay(kAdvertGrant, nullptr, false);
  UpdateText();
  Hide();
}

void Popup_CampfireSkipTime::UseDiamond() {
  NPC_Campfire* keeper = Keeper();
  if (_isSpending || !keeper) return;
  // Brings the price up to this moment, so that the charge fits the time really left.
  CustomUpdate();
  GameManager& game = Managers::Game();
  if (!game.CheckMoney(MoneyType::Diamond, engine::BigNumber(_diamond), true)) return;
  // Under a minute nothing is due, so the fire ends at once without a server request.
  if (_diamond <= 0) {
    DiamondSkipDone();
    return;
  }
  // The saved timers as they will be once the fire is out.
  RecordList<Json_Client_SavedTime> timers =
      ParseRecordRows<Json_Client_SavedTime>(RecordRowsToJson(Managers::Data().Client_SavedTimeList));
  // These rows are a copy made through JSON. Zeroing the timer here changes only the dump sent
  // along with the spend, so a refusal leaves nothing to undo in the live records.
  for (const auto& row : timers)
    if (row && row->CodeName == NPC_Campfire::kSaveTimeName) row->SavedTime = 0;
  engine::Handle<Popup_CampfireSkipTime> self(this);
  // The lock takes the call's result: if that is false, the button stays usable.
  _isSpending = game.UseDiamond(
      kDiamondReason, _diamond, static_cast<double>(_diamond), kCause,
      ServerManager::CreateDump("SavedTime", RecordRowsToJson(timers)),
      [self] {
        // The popup may be gone when the answer arrives. The diamonds are taken by then, so the
        // keeper is skipped directly with the same steps as in DiamondSkipDone.
        if (Popup_CampfireSkipTime* popup = self.Get()) popup->DiamondSkipDone();
        else if (NPC_Campfire* k = Keeper()) {
          // Rounded up, so 90.4 seconds left are skipped as 91 and no fraction keeps burning.
          k->SkipTime(static_cast<int>(std::ceil(k->SavedTime())));
          k->UnbindTimeSaveHandler();
        }
      },
      [self] {
        // A refused spend only lifts the lock, and the player can try again.
        if (Popup_CampfireSkipTime* popup = self.Get()) popup->_isSpending = false;
      });
}

void Popup_CampfireSkipTime::DiamondSkipDone() {
  _isSpending = false;
  if (NPC_Campfire* keeper = Keeper()) {
    // Every second left, the fraction included, so that the fire ends on its next frame; the
    // timer is stamped with what is left (none) as it stops.
    keeper->SkipTime(static_cast<int>(std::ceil(keeper->SavedTime())));
    keeper->UnbindTimeSaveHandler();
  }
  Hide();
}

void Popup_CampfireSkipTime::Register() {
  PopupFacility::RegisterFactory("Popup_CampfireSkipTime", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("CampfireSkipTime", {800, 600});
    auto* popup = layout.root->AddComponent<Popup_CampfireSkipTime>();
    engine::GameObject* root = layout.root.get();
    popup->_timerTMP = AddLabel(layout.container, "Txt_Timer", {0, 150});
    auto* ad = AddButton(layout.container, "Btn_AD", {-180, -100}, "", OnPopup(root, &Popup_CampfireSkipTime::ShowAD));
    // CheckADEnable swaps the sprite of this image but leaves the button active; ShowAD itself
    // turns a tap away when no advert is left.
    popup->_adBtn = ad->gameObject()->GetComponent<engine::ui::Image>();
    popup->_adTimeTMP = AddLabel(ad->gameObject(), "Txt_ADTime", {0, 0}, {300, 60});
    popup->_adIcon = AddPanel(ad->gameObject(), "AD_Icon", {-120, 0}, {40, 40});
    auto* diamond =
        AddButton(layout.container, "Btn_Diamond", {180, -100}, "", OnPopup(root, &Popup_CampfireSkipTime::UseDiamond));
    popup->_diamondTMP = AddLabel(diamond->gameObject(), "Txt_Diamond", {0, 0}, {300, 60});
    AddButton(layout.container, "Btn_Close", {360, 260}, "Close", OnPopup(root, &Popup_CampfireSkipTime::OnClose));
    return std::move(layout.root);
  });
}
