/*
 * Sells merge energy for diamonds or for a rewarded advert. Both ways end in GainEnergy or in a
 * direct change of the player record, depending on whether the on-screen energy counter still
 * exists. Server and advert answers arrive later, so their callbacks hold a handle to the popup
 * and cope with its being gone. The advert's energy is additionally recorded as an owed grant,
 * which must be either settled or paid, not both.
 */
#include "merge/popups/Popup_MergeEnergy.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/OwedGrants.h"
#include "data/DataManager.h"
#include "engine/math/BigNumber.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "merge/ui/MergeEnergyForPopup.h"
#include "server/AdvertisingManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "state/ReadWriteJsonData.h"

void Popup_MergeEnergy::OnEnable() {
  SystemPopup::OnEnable();
  // A popup that is shown again starts with no purchase pending.
  _isPurchasing = false;
  UpdateTexts();
}

void Popup_MergeEnergy::Init(MergeEnergyForPopup* mergeEnergy) { _mergeEnergy = mergeEnergy; }

void Popup_MergeEnergy::UpdateTexts() {
  if (engine::ui::Text* label = _energyValueTMP.Get()) label->SetText("+" + engine::text::FormatInt(kEnergyValue));
  if (engine::ui::Text* label = _priceTMP.Get()) label->SetText("<sprite=1>" + engine::text::FormatInt(kDiamondPrice));
  CheckADEnable();
}

void Popup_MergeEnergy::CheckADEnable() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // This count runs down: with 2 adverts left the label reads "2/5". Without a player record it
  // shows 0 and the button looks disabled.
  const int left = player ? player->DessertCage_ChargeEnergeCount : 0;
  if (engine::ui::Text* label = _adCountTMP.Get())
    label->SetText(engine::text::FormatInt(left) + "/" + engine::text::FormatInt(kDailyAdverts));
  // The disabled look is set first, then replaced when adverts are left.
  if (engine::ui::Image* button = _adBtn.Get()) button->sprite = _buttonSprites[0];
  if (engine::GameObject* mark = _adIcon.Get()) mark->SetActive(false);
  if (left > 0) {
    if (engine::ui::Image* button = _adBtn.Get()) button->sprite = _buttonSprites[1];
    if (engine::GameObject* mark = _adIcon.Get()) mark->SetActive(true);
  }
}

void Popup_MergeEnergy::OnPurchase() {
  if (_isPurchasing) return;
  GameManager& game = Managers::Game();
  if (!game.CheckMoney(MoneyType::Diamond, engine::BigNumber(kDiamondPrice), true)) return;
  // The player rows as they will be once the server has taken the diamonds.
  RecordList<Json_Client_Player> copy =
      ParseRecordRows<Json_Client_Player>(RecordRowsToJson(Managers::Data().Client_PlayerList));
  // The rows went through JSON, so this changes separate records. With 12 energy the server is
  // sent 42, while the live record stays at 12 until the request succeeds.
  if (!copy.empty() && copy.front()) copy.front()->MergeEnergy += kEnergyValue;
  engine::Handle<Popup_MergeEnergy> self(this);
  // The result of UseDiamond becomes the pending flag, so a request that was not started leaves
  // the button usable.
  _isPurchasing = game.UseDiamond(
      "Charge_MergeEnergy", 0, kDiamondPrice, "Charge_MergeEnergy", ServerManager::CreateDump("Player", RecordRowsToJson(copy)),
      [self] {
        // With the popup destroyed there is no counter to reach, so the static method adds the
        // energy to the record.
        if (Popup_MergeEnergy* popup = self.Get()) popup->PurchaseComplete();
        else KeepBoughtEnergy();
      },
      [self] {
        if (Popup_MergeEnergy* popup = self.Get()) popup->_isPurchasing = false;
      });
}

void Popup_MergeEnergy::PurchaseComplete() {
  _isPurchasing = false;
  GainEnergy();
}

void Popup_MergeEnergy::OnShowRewardedAd() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // The button stays tappable with no adverts left, so the count is checked again here.
  if (!player || player->DessertCage_ChargeEnergeCount < 1) return;
  engine::Handle<Popup_MergeEnergy> self(this);
  // The energy is owed from the advert's reward on.
  Managers::Ads().ShowAds(
      {{kAdvertGrant, kAdvertKind, "", engine::BigNumber(kEnergyValue), "MergeEnergy"}},
      [self] {
        // If the popup is gone nothing is settled here, and the grant is left owed.
        if (Popup_MergeEnergy* popup = self.Get()) popup->CompleteAD();
      },
      "MergeEnergy", engine::BigNumber(1), this);
}

// Pays the owed grant from its own data and needs no popup. It also uses up one advert, so a
// caller must not subtract that as well; an amount that cannot be read adds 0.
void Popup_MergeEnergy::PayAdvert(const owed_grants::Grant& grant, engine::GameObject*, bool) {
  if (Json_Client_Player* player = Managers::Data().PlayerData()) {
    player->DessertCage_ChargeEnergeCount -= 1;
    player->MergeEnergy += engine::text::ParseInt32(grant.amount.ToString()).value_or(0);
  }
  Managers::Data().Save(StorableDataType::Player, false);
}

void Popup_MergeEnergy::CompleteAD() {
  // The open counter takes the energy in this frame; without one the record does.
  if (_mergeEnergy) {
    // This path does not go through PayAdvert, so it takes the advert off the day's count itself.
    if (Json_Client_Player* player = Managers::Data().PlayerData()) player->DessertCage_ChargeEnergeCount -= 1;
    Managers::Data().Save(StorableDataType::Player, false);
    GainEnergy();
    // The counter already has the energy; settling closes the grant so that it is not paid a
    // second time.
    owed_grants::Settle(kAdvertGrant);
    return;
  }
  // Ends in PayAdvert, which changes both the advert count and the energy, so neither is touched
  // here.
  owed_grants::Pay(kAdvertGrant, nullptr, false);
  Hide();
}

void Popup_MergeEnergy::GainEnergy() {
  // Exactly one of the two takes the energy: the live counter, or the player record when the
  // counter is gone.
  if (MergeEnergyForPopup* counter = _mergeEnergy.Get()) {
    counter->AddEnergy(kEnergyValue);
  } else {
    KeepBoughtEnergy();
  }
  Hide();
}

void Popup_MergeEnergy::KeepBoughtEnergy() {
  // The screen went while the answer was awaited: the energy is the player's all the same.
  if (Json_Client_Player* player = Managers::Data().PlayerData()) {
    // Added to the live record only after success; the copy sent with the request was a separate
    // one.
    player->MergeEnergy += kEnergyValue;
    Managers::Data().Save(StorableDataType::Player, false);
  }
}

void Popup_MergeEnergy::OnHide() {
  // Further taps while the popup is already hiding play no sound and do not hide it again.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_MergeEnergy::Register() {
  PopupFacility::RegisterFactory("Popup_MergeEnergy", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("MergeEnergy", {800, 700});
    auto* popup = layout.root->AddComponent<Popup_MergeEnergy>();
    // The button handlers need the root object, and this plain pointer still refers to it after
    // layout.root is moved out below.
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Title", {0, 280}, {700, 80}, "MergeEnergy_Title");
    popup->_energyValueTMP = AddLabel(layout.container, "Txt_EnergyValue", {0, 120}, {400, 80});
    engine::ui::Button* buy = AddButton(layout.container, "Btn_Purchase", {-180, -150}, "MergeEnergy_Purchase",
                                        OnPopup(root, &Popup_MergeEnergy::OnPurchase));
    popup->_priceTMP = AddLabel(buy->gameObject(), "Txt_Price", {0, -70}, {240, 60});
    engine::ui::Button* ad = AddButton(layout.container, "Btn_AD", {180, -150}, "MergeEnergy_AD",
                                       OnPopup(root, &Popup_MergeEnergy::OnShowRewardedAd));
    // Kept so that CheckADEnable can swap the button's sprite.
    popup->_adBtn = ad->gameObject()->GetComponent<engine::ui::Image>();
    engine::GameObject* mark = AddPanel(ad->gameObject(), "Icon_AD", {-100, 30}, {50, 50});
    mark->AddComponent<engine::ui::Image>()->sprite = "Btn_AD_On";
    popup->_adIcon = mark;
    popup->_adCountTMP = AddLabel(ad->gameObject(), "Txt_ADCount", {0, -70}, {240, 60});
    AddButton(layout.container, "Btn_Close", {340, 300}, "Close", OnPopup(root, &Popup_MergeEnergy::OnHide));
    // Ownership of the finished popup passes to whoever called the factory.
    return std::move(layout.root);
  });
}
