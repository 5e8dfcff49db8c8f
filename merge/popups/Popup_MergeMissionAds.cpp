#include "merge/popups/Popup_MergeMissionAds.h"

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "engine/math/BigNumber.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "merge/ui/MergeMission.h"
#include "server/AdvertisingManager.h"
#include "state/records/Json_Client_Player.h"

void Popup_MergeMissionAds::OnEnable() {
  SystemPopup::OnEnable();
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (engine::ui::Text* label = _adTimeTMP.Get())
    label->SetText(engine::text::FormatInt(player ? player->MergeMissionADCount : 0) + "/" +
                   engine::text::FormatInt(kDailyAdverts));
}

void Popup_MergeMissionAds::Init(MergeMission* mission) {
  _targetMergeMission = mission;
  Managers::Font().InitFontsInPopup(gameObject()->transform(), "Container");
}

void Popup_MergeMissionAds::ViewAD() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player || player->MergeMissionADCount < 1) return;
  engine::Handle<Popup_MergeMissionAds> self(this);
  Managers::Ads().ShowAds(
      [self] {
        if (Popup_MergeMissionAds* popup = self.Get()) popup->CompleteAD();
      },
      "MergeMissionSkip", engine::BigNumber(MergeMission::kRerollTime), this);
}

void Popup_MergeMissionAds::CompleteAD() {
  if (Json_Client_Player* player = Managers::Data().PlayerData()) player->MergeMissionADCount -= 1;
  Managers::Data().Save(StorableDataType::Player, false);
  if (MergeMission* card = _targetMergeMission.Get()) card->ReduceRerollTime();
  Hide();
}

void Popup_MergeMissionAds::OnClose() {
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_MergeMissionAds::Register() {
  PopupFacility::RegisterFactory("Popup_MergeMissionAds", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("MergeMissionAds", {800, 500});
    auto* popup = layout.root->AddComponent<Popup_MergeMissionAds>();
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Content", {0, 80}, {700, 160}, "MergeMission_AD_Content");
    popup->_adTimeTMP = AddLabel(layout.container, "Txt_ADCount", {0, -40}, {300, 60});
    AddButton(layout.container, "Btn_AD", {0, -150}, "Merge_AD", OnPopup(root, &Popup_MergeMissionAds::ViewAD));
    AddButton(layout.container, "Btn_Close", {340, 200}, "Close", OnPopup(root, &Popup_MergeMissionAds::OnClose));
    return std::move(layout.root);
  });
}
