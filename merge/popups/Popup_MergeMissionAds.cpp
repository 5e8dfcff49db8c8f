/*
 * Trades a rewarded advert for a shorter reroll wait on one order card. ViewAD checks the day's
 * count and the card, then starts the advert with a grant that records the skip as owed.
 * CompleteAD afterwards either lets the living card shorten its own wait and settles the grant, or
 * has the grant paid without the card. On both routes the count of adverts left and the saved time
 * are stored together.
 */
#include "merge/popups/Popup_MergeMissionAds.h"

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/OwedGrants.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/math/BigNumber.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "merge/ui/MergeMission.h"
#include "server/AdvertisingManager.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"

void Popup_MergeMissionAds::OnEnable() {
  SystemPopup::OnEnable();
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // Shows the adverts left, not those watched: with 3 left the label reads "3/5", and without
  // player data "0/5".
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
  // The card is needed here for its timer name, which becomes the grant's id; a card already gone
  // means no advert is shown.
  MergeMission* card = _targetMergeMission.Get();
  if (!card) return;
  engine::Handle<Popup_MergeMissionAds> self(this);
  // The skip is owed from the advert's reward on: the card by its reroll timer.
  Managers::Ads().ShowAds(
      {{kAdvertGrant, kAdvertKind, card->TimerName(), engine::BigNumber(MergeMission::kRerollTime),
        "MergeMissionSkip"}},
      [self] {
        if (Popup_MergeMissionAds* popup = self.Get()) popup->CompleteAD();
      },
      "MergeMissionSkip", engine::BigNumber(MergeMission::kRerollTime), this);
}

// Works from the grant alone, so it needs neither the popup nor the card: the id finds the timer
// row and the amount gives the seconds.
void Popup_MergeMissionAds::PayAdvertSkip(const owed_grants::Grant& grant, engine::GameObject*, bool) {
  DataManager& data = Managers::Data();
  if (Json_Client_Player* player = data.PlayerData()) player->MergeMissionADCount -= 1;
  // Counted as of the timer's stamp (a card's running keeper shares the row and stamps it).
  if (auto timer = DataFinder::General().FindSavedTimeBy(grant.id, false))
    timer->SavedTime += engine::text::ParseInt32(grant.amount.ToString()).value_or(0);
  data.Save(StorableDataType::Player, false);
  data.Save(StorableDataType::SavedTime, false);
}

void Popup_MergeMissionAds::CompleteAD() {
  // A card still shown shortens its own wait (its keeper stamps the row); else the owed grant does.
  MergeMission* card = _targetMergeMission.Get();
  // The owed check keeps a grant that was already paid or settled from shortening the wait a
  // second time here.
  if (card && owed_grants::IsOwed(kAdvertGrant)) {
    DataManager& data = Managers::Data();
    // Settling replaces paying on this branch, so the count has to be lowered here just as
    // PayAdvertSkip does it; running both for one advert would count it twice.
    if (Json_Client_Player* player = data.PlayerData()) player->MergeMissionADCount -= 1;
    card->ReduceRerollTime();
    owed_grants::Settle(kAdvertGrant);
    data.Save(StorableDataType::Player, false);
    data.Save(StorableDataType::SavedTime, false);
  } else {
    owed_grants::Pay(kAdvertGrant, nullptr, false);
  }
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
