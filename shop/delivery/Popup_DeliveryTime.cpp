/*
 * Runs the countdown popup of one delivery slot and its advert skip. While enabled, the popup
 * receives a custom update that rewrites the time left from the slot and, at zero, swaps the
 * advert button for the confirm button. A skip starts in ViewAD, which hands a grant to the ad
 * manager; CompleteAD then asks for the payment and redraws, while PayAdvertSkip books the skip on
 * saved data without touching the popup. Init must follow the opening, since nothing counts until
 * it has set the slot and the counting flag.
 */
#include "shop/delivery/Popup_DeliveryTime.h"

#include <fmt/format.h>

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/TimeKeeper.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/AdvertisingManager.h"
#include "shop/delivery/DeliveryController.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Player.h"

void Popup_DeliveryTime::OnEnable() {
  SystemPopup::OnEnable();
  if (Managers::Instance()) Managers::Updater().RegisterCustomUpdate(this);
}

// Clearing the flag keeps a popup that is enabled again idle until Init names a slot. The managers
// can already be gone at shutdown, hence the check before unregistering.
void Popup_DeliveryTime::OnDisable() {
  _isCounting = false;
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

// Both buttons are put back to the running state first, because an earlier countdown may have left
// the confirm button showing. The direct CustomUpdate call fills the timer without waiting for a
// tick and goes straight to the confirm button when no time is left.
void Popup_DeliveryTime::Init(DeliveryController* controller) {
  Managers::Font().InitFontsInPopup(transform(), "Container");
  _curController = controller;
  _isCounting = true;
  if (_adBtn) _adBtn->SetActive(true);
  if (_confirmBtn) _confirmBtn->SetActive(false);
  UpdateText();
  CustomUpdate();
}

// Shows the skips still left, not those used: a count of 3 ends the label in "(3/5)". Without
// player data the count reads as 0.
void Popup_DeliveryTime::UpdateText() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  const int32_t left = player ? player->DeliveryADCount : 0;
  if (_adTimeTMP)
    _adTimeTMP->SetText(fmt::format("-{0} ({1}/{2})", TranslateHandler::ConvertTimeOneText("Hour", 1), left, kDailySkips));
  CheckADEnable();
}

// With no skips left the advert button stays active and only looks disabled: entry 0 of the
// sprites, no icon. Refusing the tap is left to ViewAD.
void Popup_DeliveryTime::CheckADEnable() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  const bool any = player && player->DeliveryADCount > 0;
  auto* image = _adBtn ? _adBtn->GetComponent<engine::ui::Image>() : nullptr;
  if (image && _btnSprites.size() >= 2) image->sprite = _btnSprites[any ? 1 : 0];
  if (_adIcon) _adIcon->SetActive(any);
}

void Popup_DeliveryTime::CustomUpdate() {
  if (!_isCounting) return;
  DeliveryController* slot = _curController.Get();
  // A slot that no longer exists counts as zero seconds, so the popup finishes instead of showing
  // a frozen time.
  const int32_t left = slot ? slot->RemainingTime() : 0;
  if (_timerTMP) _timerTMP->SetText(TimeManager::ConvertTimeText(left < 0 ? 0 : left));
  if (left > 0) return;
  // Cleared before the swap, so later ticks return at the top and the buttons change once per
  // countdown.
  _isCounting = false;
  if (_adBtn) _adBtn->SetActive(false);
  if (_confirmBtn) _confirmBtn->SetActive(true);
}

void Popup_DeliveryTime::ViewAD() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player || player->DeliveryADCount < 1 || _isHide) return;
  DeliveryController* slot = _curController.Get();
  if (!slot) return;
  // The advert's callback can arrive after the popup is gone; the handle then gives null and no
  // redraw is tried.
  engine::Handle<Popup_DeliveryTime> self(this);
  // The hour is owed from the advert's reward on.
  Managers::Ads().ShowAds(
      {{kAdvertGrant, kAdvertKind, slot->TimerName(), engine::BigNumber(kSkipSeconds), "DeliverySkip"}},
      [self] {
        if (Popup_DeliveryTime* popup = self.Get()) popup->CompleteAD();
      },
      "DeliverySkip", engine::BigNumber(kSkipSeconds));
}

// The count is tested again because payment comes later than the tap that ViewAD checked. At zero
// nothing is booked, which keeps the count from going negative.
void Popup_DeliveryTime::PayAdvertSkip(const owed_grants::Grant& grant, engine::GameObject*, bool) {
  DataManager& data = Managers::Data();
  Json_Client_Player* player = data.PlayerData();
  if (!player || player->DeliveryADCount < 1) return;
  player->DeliveryADCount -= 1;
  // SavedTime holds time already counted, so adding to it shortens the wait: 1800 counted seconds
  // become 5400 after one skip. An amount that does not parse adds 0.
  if (auto timer = DataFinder::General().FindSavedTimeBy(grant.id, false))
    timer->SavedTime += engine::text::ParseInt32(grant.amount.ToString()).value_or(0);
  data.Save(StorableDataType::Player, false);
  data.Save(StorableDataType::SavedTime, false);
}

// Payment comes first because both redraws read what it changes, the day's count and the time
// left. If the skip used up the rest, CustomUpdate shows the confirm button at once.
void Popup_DeliveryTime::CompleteAD() {
  owed_grants::Pay(kAdvertGrant, nullptr, false);
  UpdateText();
  CustomUpdate();
}

void Popup_DeliveryTime::Hide() {
  if (_isHide) return;
  _isHide = true;
  Managers::UI().HidePopup("DeliveryTime");
}

// Unlike Hide, this neither tests nor sets _isHide, so it asks for the close even when a hide has
// already begun.
void Popup_DeliveryTime::ForcedHide() { Managers::UI().HidePopup("DeliveryTime"); }

void Popup_DeliveryTime::Register() {
  engine::ComponentRegistry::Register<Popup_DeliveryTime>("Popup_DeliveryTime");
  PopupFacility::RegisterFactory("Popup_DeliveryTime", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("DeliveryTime", {800, 600});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_DeliveryTime>();
    engine::GameObject* c = layout.container;
    AddCodeLabel(c, "Txt_Title", {0, 220}, {700, 80}, "Delivery_SkipTitle");
    popup->_timerTMP = AddLabel(c, "Txt_Timer", {0, 80}, {500, 80});
    popup->_adBtn = AddButton(c, "Btn_AD", {0, -150}, "Button_WatchAD", OnPopup(root, &Popup_DeliveryTime::ViewAD))->gameObject();
    popup->_adIcon = AddPanel(popup->_adBtn, "Img_AD", {-150, 0}, {60, 60});
    auto* icon = popup->_adIcon->AddComponent<engine::ui::Image>();
    icon->sprite = "Delivery_AD";
    // Lets a tap on the icon fall through to the advert button beneath it.
    icon->raycastTarget = false;
    popup->_adTimeTMP = AddLabel(popup->_adBtn, "Txt_ADTime", {0, -70}, {300, 50});
    // Sits on the same spot as the advert button, so only one of the two may be active at a time.
    popup->_confirmBtn = AddButton(c, "Btn_Confirm", {0, -150}, "Button_OK", OnPopup(root, &Popup_DeliveryTime::Hide))->gameObject();
    popup->_confirmBtn->SetActive(false);
    AddButton(c, "Btn_Close", {340, 250}, "Close", OnPopup(root, &Popup_DeliveryTime::Hide));
    return std::move(layout.root);
  });
}
