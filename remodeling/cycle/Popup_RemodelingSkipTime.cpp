#include "remodeling/cycle/Popup_RemodelingSkipTime.h"

#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "engine/math/BigNumber.h"
#include "remodeling/cycle/RemodelingPanel.h"
#include "server/AdvertisingManager.h"
#include "state/records/Json_Client_Player.h"

void Popup_RemodelingSkipTime::OnViewAD() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player || player->Count_DailyRemodelingable < 1) return;
  engine::Handle<Popup_RemodelingSkipTime> self(this);
  Managers::Ads().ShowAds(
      [self] {
        if (Popup_RemodelingSkipTime* popup = self.Get()) popup->CompleteAD();
        else if (RemodelingPanel* panel = RemodelingPanel::Current()) panel->ReduceTimer();
      },
      kPlacement, engine::BigNumber(RemodelingPanel::kHalfHour), this);
}

void Popup_RemodelingSkipTime::CompleteAD() {
  if (RemodelingPanel* panel = RemodelingPanel::Current()) panel->ReduceTimer();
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
