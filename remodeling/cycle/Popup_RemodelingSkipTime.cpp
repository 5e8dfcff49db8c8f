/*
 * Trades one watched advert for half an hour of the remodel cool-down. OnViewAD hands the skip to
 * ShowAds as a grant, and the completion callback pays that grant by name, which leads to
 * PayAdvertSkip through the payer registered for its kind. PayAdvertSkip is static and does not
 * need this popup: it works on the current panel or, without one, on the saved timer.
 */
#include "remodeling/cycle/Popup_RemodelingSkipTime.h"

#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/OwedGrants.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/math/BigNumber.h"
#include "engine/text/Format.h"
#include "remodeling/cycle/RemodelingPanel.h"
#include "server/AdvertisingManager.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"

void Popup_RemodelingSkipTime::OnViewAD() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player || player->Count_DailyRemodelingable < 1) return;
  // The callback runs after this method has returned, so it goes through a handle and does nothing
  // once the popup is gone.
  engine::Handle<Popup_RemodelingSkipTime> self(this);
  // The half hour is owed from the advert's reward on.
  Managers::Ads().ShowAds(
      {{kAdvertGrant, kAdvertKind, "", engine::BigNumber(RemodelingPanel::kHalfHour), kPlacement}},
      [self] {
        if (Popup_RemodelingSkipTime* popup = self.Get()) popup->CompleteAD();
      },
      kPlacement, engine::BigNumber(RemodelingPanel::kHalfHour), this);
}

// With a panel, the fixed half hour is taken off and grant.amount is not read. Without one, the
// amount is added to the stored seconds: a SavedTime of 300 becomes 2100 for a grant of 1800. An
// amount that does not parse adds 0.
void Popup_RemodelingSkipTime::PayAdvertSkip(const owed_grants::Grant& grant, engine::GameObject*, bool) {
  if (RemodelingPanel* panel = RemodelingPanel::Current()) {
    panel->ReduceTimer();
  } else if (auto timer = DataFinder::General().FindSavedTimeBy(RemodelingPanel::kSavedTimeName, false)) {
    // Counted as of the timer's stamp: the panel's next opening catches up the time since.
    timer->SavedTime += engine::text::ParseInt32(grant.amount.ToString()).value_or(0);
  }
  Managers::Data().Save(StorableDataType::SavedTime, false);
}

void Popup_RemodelingSkipTime::CompleteAD() {
  owed_grants::Pay(kAdvertGrant, nullptr, false);
  Hide();
}

void Popup_RemodelingSkipTime::Register() {
  PopupFacility::RegisterFactory("Popup_RemodelingSkipTime", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("RemodelingSkipTime", {800, 600});
    layout.root->AddComponent<Popup_RemodelingSkipTime>();
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Content", {0, 120}, {700, 160}, "Remodeling_SkipTime_Content");
    AddButton(layout.container, "Btn_AD", {0, -150}, "Remodeling_SkipTimer",
              OnPopup(root, &Popup_RemodelingSkipTime::OnViewAD));
    AddButton(layout.container, "Btn_Close", {360, 260}, "Close", OnPopup(root, &Popup_RemodelingSkipTime::OnHide));
    return std::move(layout.root);
  });
}
