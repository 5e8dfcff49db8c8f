/*
 * Offers a rewarded advert that shortens a slot's wait. Init takes the box and starts the timer
 * text, which Update copies from the box until hiding clears _isUpdating. ShowAD registers the
 * half hour as an owed grant along with the advert, and CompleteAD then gives it through the box
 * or, if the box is gone, through the grant. PayAdvertSkip applies such a grant straight to the
 * saved slot.
 */
#include "housing/residents/popups/Popup_ResidentWaitingAD.h"

#include <string>
#include <utility>

#include "core/popups/PopupLayout.h"
#include "engine/ui/Selectable.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/OwedGrants.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "housing/residents/popups/Box_SelectResident.h"
#include "server/AdvertisingManager.h"
#include "state/records/Json_Client_ResidentSlot.h"

void Popup_ResidentWaitingAD::Init(Box_SelectResident* box) {
  _selectedResident = box;
  _isUpdating = true;
  if (_adTimeTMP) {
    std::string text(1, '-');
    text.append(TranslateHandler::ConvertTimeOneText("Minutes", 30));
    _adTimeTMP->SetText(std::move(text));
    Managers::Font().SetupFont(*_adTimeTMP);
  }
  if (_timerTMP) Managers::Font().SetupFont(*_timerTMP);
  // Called once by hand so that the timer shows the box's time at once instead of whatever the
  // label held before.
  Update();
}

void Popup_ResidentWaitingAD::Update() {
  if (!_isUpdating || !_timerTMP) return;
  if (Box_SelectResident* box = _selectedResident.Get()) _timerTMP->SetText(box->GetTimerText());
}

void Popup_ResidentWaitingAD::ShowAD() {
  Box_SelectResident* box = _selectedResident.Get();
  if (!box || !box->SlotData()) return;
  engine::Handle<Popup_ResidentWaitingAD> self(this);
  // The half hour is owed from the advert's reward on: the slot by its number.
  Managers::Ads().ShowAds(
      {{kAdvertGrant, kAdvertKind, engine::text::FormatInt(box->SlotData()->Index), engine::BigNumber(kReduceSeconds),
        "ResientWaitTime"}},
      [self] {
        if (Popup_ResidentWaitingAD* me = self.Get()) me->CompleteAD();
      },
      "ResientWaitTime", kReduceSeconds, this);
}

void Popup_ResidentWaitingAD::PayAdvertSkip(const owed_grants::Grant& grant, engine::GameObject*, bool) {
  // The id must parse as a number to match a slot. An unreadable id, or one with no slot, changes
  // and saves nothing.
  const auto index = engine::text::ParseInt(grant.id);
  for (const auto& slot : Managers::Data().Client_ResidentSlotList)
    if (slot && index && slot->Index == *index) {
      // An amount that does not parse as a 32-bit number counts as 0. The return after the first
      // match keeps the skip from being taken off twice.
      slot->SavedTime -= engine::text::ParseInt32(grant.amount.ToString()).value_or(0);
      Managers::Data().Save(StorableDataType::ResidentSlot, false);
      return;
    }
}

void Popup_ResidentWaitingAD::CompleteAD() {
  // The box shows the shortened wait as it makes it, in this frame.
  if (Box_SelectResident* box = _selectedResident.Get()) {
    // With the box alive the time is given here, so the grant is only settled; paying it as well
    // would shorten the wait twice. Without the box, Pay is the one route left.
    box->SetTime(kReduceSeconds);
    owed_grants::Settle(kAdvertGrant);
  } else {
    owed_grants::Pay(kAdvertGrant, nullptr, false);
  }
  Hide();
}

void Popup_ResidentWaitingAD::ForcedHide() {
  // OnHideEffects clears this flag too; clearing it here covers a forced hide, so Update stops
  // writing the label.
  _isUpdating = false;
  PopupBase::ForcedHide();
}

void Popup_ResidentWaitingAD::Register() {
  PopupFacility::RegisterFactory("Popup_ResidentWaitingAD", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("ResidentWaitingAD", {800, 600});
    auto* popup = layout.root->AddComponent<Popup_ResidentWaitingAD>();
    popup->_timerTMP = AddLabel(layout.container, "Txt_Timer", {0, 120}, {500, 80});
    popup->_adTimeTMP = AddLabel(layout.container, "Txt_ADTime", {0, 20}, {500, 80});
    AddButton(layout.container, "Btn_ShowAD", {150, -200}, "WatchAD",
              OnPopup(layout.root.get(), &Popup_ResidentWaitingAD::ShowAD));
    AddButton(layout.container, "Btn_Close", {-150, -200}, "Close",
              OnPopup(layout.root.get(), &Popup_ResidentWaitingAD::Hide));
    return std::move(layout.root);
  });
}
