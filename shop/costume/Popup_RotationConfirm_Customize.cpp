/*
 * Asks the player to confirm a rotation of the costume slots and charges for it by free use,
 * advert or diamonds. Init derives _state from two counters in the player row, and Confirm acts on
 * that state alone, lowering the matching counter before the rotation. The free way rotates at
 * once, while the other two finish in callbacks that may arrive after the popup has closed. The
 * rotation itself belongs to the costume panel's controller, which is fetched afresh each time it
 * is needed.
 */
#include "shop/costume/Popup_RotationConfirm_Customize.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/rewards/OwedGrants.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/AdvertisingManager.h"
#include "server/ServerManager.h"
#include "shop/costume/ShopCostumePanel.h"
#include "shop/costume/ShopRotationController_Customize.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Player.h"

void Popup_RotationConfirm_Customize::OnEnable() {
  SystemPopup::OnEnable();
  Init();
}

void Popup_RotationConfirm_Customize::Init() {
  _isPurchasing = false;
  const Json_Client_Player* player = Managers::Data().PlayerData();
  const int32_t count = player ? player->ShopRotationCutomizeCount : 0;
  const int32_t purchases = player ? player->ShopRotationCutomizePurchaseCount : 0;
  // The counter runs down through the states: 3 is the free rotation, 2 and 1 are adverts, shown
  // as "(2/2)" and "(1/2)", and at 0 the purchase counter decides. A missing player row gives 0
  // for both and so Disable.
  if (count == 3) _state = RotationState::Free;
  else if (count > 0) _state = RotationState::ShowAds;
  else _state = purchases > 0 ? RotationState::Purchase : RotationState::Disable;
  // Remembered once, before the grey sprite can replace it; read on a later Init, it could pick up
  // the grey one.
  if (_purchaseSprite.empty() && _purchaseBtn) _purchaseSprite = _purchaseBtn->sprite;
  if (_freeBtn) _freeBtn->SetActive(_state == RotationState::Free);
  if (_adsBtn) _adsBtn->SetActive(_state == RotationState::ShowAds);
  if (_purchaseBtn) {
    // With nothing left the purchase button stays visible, but grey.
    _purchaseBtn->gameObject()->SetActive(_state == RotationState::Purchase || _state == RotationState::Disable);
    _purchaseBtn->sprite = _state == RotationState::Disable ? _gray : _purchaseSprite;
  }
  if (_adCountTMP) _adCountTMP->SetText(fmt::format("({0}/2)", count));
  if (_purchaseCountTMP) _purchaseCountTMP->SetText(fmt::format("({0}/3)", purchases));
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_RotationConfirm_Customize::Confirm() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // A tap while the popup is closing or a charge is pending must not spend another counter.
  if (_isHide || _isPurchasing) return;
  DataManager& data = Managers::Data();
  Json_Client_Player* player = data.PlayerData();
  if (!player) return;
  engine::Handle<Popup_RotationConfirm_Customize> self(this);
  switch (_state) {
    case RotationState::Free:
      // Only changed in memory here; the save after the switch writes it.
      player->ShopRotationCutomizeCount -= 1;
      Rotation();
      break;
    case RotationState::ShowAds:
      player->ShopRotationCutomizeCount -= 1;
      // The day's rotation was spent with the tap; the rotation is owed from the advert's reward on.
      Managers::Ads().ShowAds(
          {{kAdvertGrant, kAdvertKind, "", engine::BigNumber(1), "Rotation_Customize"}},
          [self] {
            // Paid before the popup is looked at, so the rotation happens even if the popup has
            // closed during the advert.
            owed_grants::Pay(kAdvertGrant, nullptr, false);
            if (Popup_RotationConfirm_Customize* popup = self.Get()) popup->Hide();
          },
          "Rotation_Customize", engine::BigNumber(1), this);
      break;
    case RotationState::Purchase: {
      GameManager& game = Managers::Game();
      // Leaves before any counter is touched, so the save below is not needed.
      if (!game.CheckMoney(MoneyType::Diamond, engine::BigNumber(kPrice), true)) return;
      player->ShopRotationCutomizePurchaseCount -= 1;
      // Copied after the counter is lowered, so the dump sent with the charge holds the new value:
      // from 3 purchases left it carries 2.
      const RecordList<Json_Client_Player> copy = ParseRecordRows<Json_Client_Player>(RecordRowsToJson(data.Client_PlayerList));
      // One tap, one charge: no further tap until the server has answered.
      _isPurchasing = true;
      const bool sent = game.UseDiamond(
          "Shop_Rotation_Customize", 0, kPrice, "ShopRotation_Customize",
          ServerManager::CreateDump("Player", RecordRowsToJson(copy)),
          [self] {
            // The rotation is paid: it happens even when this popup has gone meanwhile.
            if (Popup_RotationConfirm_Customize* popup = self.Get()) {
              popup->_isPurchasing = false;
              popup->Rotation();
            } else if (ShopCostumePanel* panel = ShopCostumePanel::Current();
                       panel && panel->_customizeRotationController) {
              panel->_customizeRotationController->ChangeRotation();
            }
          },
          [self] {
            if (Popup_RotationConfirm_Customize* popup = self.Get()) popup->_isPurchasing = false;
          });
      // With no request under way the guard is lifted at once, so that the player can tap again.
      if (!sent) _isPurchasing = false;
      break;
    }
    case RotationState::Disable:
      break;
  }
  // Reached with the diamond request possibly still open; the lowered purchase counter is saved
  // without waiting for the answer.
  data.Save(StorableDataType::Player, false);
}

void Popup_RotationConfirm_Customize::PayAdvert(const owed_grants::Grant&, engine::GameObject*, bool) {
  // An open panel rotates through its controller. With no panel or no controller the slots are
  // rotated by the static call, so an owed rotation can be paid outside the shop.
  if (ShopCostumePanel* panel = ShopCostumePanel::Current(); panel && panel->_customizeRotationController)
    panel->_customizeRotationController->ChangeRotation();
  else ShopCostumePanel::RotateSlots();
}

void Popup_RotationConfirm_Customize::Rotation() {
  if (ShopCostumePanel* panel = ShopCostumePanel::Current(); panel && panel->_customizeRotationController)
    panel->_customizeRotationController->ChangeRotation();
  // Closes the popup after the change, so its counters are read again by Init when it is next
  // enabled.
  Hide();
}

void Popup_RotationConfirm_Customize::Register() {
  engine::ComponentRegistry::Register<Popup_RotationConfirm_Customize>("Popup_RotationConfirm_Customize");
  PopupFacility::RegisterFactory("Popup_RotationConfirm_Customize", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("RotationConfirm_Customize", {800, 600});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_RotationConfirm_Customize>();
    engine::GameObject* c = layout.container;
    AddCodeLabel(c, "Txt_Content", {0, 150}, {700, 100}, "Shop_Customize_RotationConfirm");
    // One handler serves the three buttons, since Confirm goes by _state and not by the button
    // tapped; Init must therefore keep the visible button and the state in step.
    const auto confirm = OnPopup(root, &Popup_RotationConfirm_Customize::Confirm);
    popup->_freeBtn = AddButton(c, "Btn_Free", {0, -150}, "Button_Free", confirm)->gameObject();
    popup->_adsBtn = AddButton(c, "Btn_Ads", {0, -150}, "Button_FreeAD", confirm)->gameObject();
    popup->_adCountTMP = AddLabel(popup->_adsBtn, "Txt_Count", {0, -70}, {200, 50});
    engine::ui::Button* buy = AddButton(c, "Btn_Purchase", {0, -150}, "Shop_Customize_RotationPrice", confirm);
    // The button's own image is kept, because Init swaps its sprite between normal and grey.
    popup->_purchaseBtn = buy->gameObject()->GetComponent<engine::ui::Image>();
    popup->_purchaseCountTMP = AddLabel(buy->gameObject(), "Txt_Count", {0, -70}, {200, 50});
    AddButton(c, "Btn_Close", {340, 250}, "Close", OnPopup(root, &Popup_RotationConfirm_Customize::OnHide));
    return std::move(layout.root);
  });
}
