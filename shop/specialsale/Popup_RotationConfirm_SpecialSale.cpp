/*
 * Confirms a paid rotation of the special-sale offers and carries it out. After the popup is
 * shown, the first Update runs Init, which reads the rotations used and finds the rotation
 * controller. Confirm draws the new offers, then sends the diamond charge with copies of the
 * player, offer and timer records as they will stand afterwards. Once the server accepts, Rotation
 * brings the live data to the same state with the offers already drawn, and closes the popup.
 */
#include "shop/specialsale/Popup_RotationConfirm_SpecialSale.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/scene/FindInScenes.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/ServerManager.h"
#include "server/ServerTime.h"
#include "shop/specialsale/ShopRotationController_SpecialSale.h"
#include "shop/specialsale/ShopSpecialSalePanel.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"
#include "state/records/Json_Client_ShopSpecialSale.h"

// Showing the popup only marks it as starting; the set-up waits for the next Update and then runs
// once per showing.
void Popup_RotationConfirm_SpecialSale::OnEnable() {
  SystemPopup::OnEnable();
  _starting = true;
}

void Popup_RotationConfirm_SpecialSale::Update() {
  if (!_starting) return;
  _starting = false;
  Init();
}

void Popup_RotationConfirm_SpecialSale::Init() {
  _isHide = false;
  _isPurchasing = false;
  // The controller is looked up when the handle is empty and kept for later showings. If the sale
  // panel is not in a loaded scene the handle stays empty, and Rotation skips the controller step.
  if (!_rotationContoller) {
    if (engine::GameObject* panel = engine::FindNamedInLoadedScenes(ShopSpecialSalePanel::kObjectName))
      if (auto* sale = panel->GetComponent<ShopSpecialSalePanel>())
        _rotationContoller = engine::Handle<ShopRotationController_SpecialSale>(sale->_rotationController);
  }
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // Without a player record the count is taken as 0, so the full number of rotations is shown.
  _rotCount = player ? player->ShopRotationSpecialSaleCount : 0;
  SetCountText();
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_RotationConfirm_SpecialSale::SetCountText() {
  const int32_t left = kDailyRotations - _rotCount;
  // With a limit of 5 and 2 rotations used this reads "3/5"; with 5 used it reads "0/5" in red.
  // The 5 after the slash is fixed text, so a change to kDailyRotations has to be made here too.
  if (_rotCountTMP) _rotCountTMP->SetText(fmt::format(fmt::runtime(left <= 0 ? "<color=red>{0}/5</color>" : "{0}/5"), left));
  // Both are hidden before one is chosen, so the pay button and the sold mark, which share one
  // place, do not show together.
  if (_Btn_Dia) _Btn_Dia->SetActive(false);
  if (_sold) _sold->SetActive(false);
  if (left <= 0) {
    if (_sold) _sold->SetActive(true);
  } else if (_Btn_Dia) {
    _Btn_Dia->SetActive(true);
  }
}

void Popup_RotationConfirm_SpecialSale::Confirm() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // The daily limit is enforced by this test: SetCountText hides the pay button when no rotation
  // is left, and a hidden button ends the call.
  if (_isHide || !_Btn_Dia || !_Btn_Dia->activeSelf()) return;
  // One tap, one charge: a call still waiting for the server takes no second tap.
  if (_isPurchasing) {
    engine::Debug::LogWarning("[Shop] Rotation still waiting for the server");
    return;
  }
  GameManager& game = Managers::Game();
  if (!game.CheckMoney(MoneyType::Diamond, engine::BigNumber(kPrice), true)) return;
  // The count is raised on a parsed copy for the server; the live player record changes in
  // Rotation, after the charge is accepted.
  RecordList<Json_Client_Player> copy =
      ParseRecordRows<Json_Client_Player>(RecordRowsToJson(Managers::Data().Client_PlayerList));
  if (!copy.empty() && copy.front()) copy.front()->ShopRotationSpecialSaleCount += 1;
  Dump dump = ServerManager::CreateDump("Player", RecordRowsToJson(copy));
  // The new offers go with the charge: a run that ends before the reply takes them from the server.
  RecordList<Json_Client_ShopSpecialSale> drawn =
      ParseRecordRows<Json_Client_ShopSpecialSale>(RecordRowsToJson(Managers::Data().Client_ShopSpecialSaleList));
  // The offers are drawn once, here. The same list goes to the server and, on acceptance, into the
  // shop; a second draw later could show offers the server was not sent.
  ShopSpecialSalePanel::DrawOffers(drawn);
  for (DumpData& record :
       ServerManager::CreateDump(ServerManager::GetKeyString(StorableDataType::ShopSpecialSale), RecordRowsToJson(drawn)).dump)
    dump.dump.push_back(std::move(record));
  // And the rotation's clock, started again at the tap.
  DataFinder::General().FindSavedTimeBy(ShopRotationController_SpecialSale::kSaveTimeName, true);
  RecordList<Json_Client_SavedTime> timers =
      ParseRecordRows<Json_Client_SavedTime>(RecordRowsToJson(Managers::Data().Client_SavedTimeList));
  for (const auto& timer : timers)
    if (timer && timer->CodeName == ShopRotationController_SpecialSale::kSaveTimeName) {
      // This restarts the clock in the copied timer row, which goes out with the request.
      timer->EndTime = engine::text::FormatDateTime(ServerTime::Now());
      timer->SavedTime = 0;
    }
  // Player count, offers and timer now sit in one dump, so a single request carries them together
  // with the charge.
  for (DumpData& record :
       ServerManager::CreateDump(ServerManager::GetKeyString(StorableDataType::SavedTime), RecordRowsToJson(timers)).dump)
    dump.dump.push_back(std::move(record));
  engine::Handle<Popup_RotationConfirm_SpecialSale> self(this);
  // Set before the call, so that a callback running inside UseDiamond can clear it without being
  // overwritten.
  _isPurchasing = true;
  const bool sent = game.UseDiamond(
      "Shop_Rotation_SpecialSale", 0, kPrice, "ShopRotation_SpecialSale", std::move(dump),
      [self, drawn] {
        if (Popup_RotationConfirm_SpecialSale* popup = self.Get()) popup->Rotation(drawn);
      },
      [self] {
        if (Popup_RotationConfirm_SpecialSale* popup = self.Get()) popup->_isPurchasing = false;
      });
  // Nothing was sent, so the button is released here without waiting for a callback.
  if (!sent) _isPurchasing = false;
}

// Applies an accepted rotation to the live data. With 2 rotations used, the count becomes 3 in the
// popup and in the player record, and the text changes to "2/5".
void Popup_RotationConfirm_SpecialSale::Rotation(const RecordList<Json_Client_ShopSpecialSale>& drawn) {
  _isPurchasing = false;
  _rotCount += 1;
  if (Json_Client_Player* player = Managers::Data().PlayerData()) player->ShopRotationSpecialSaleCount = _rotCount;
  Managers::Data().Save(StorableDataType::Player, false);
  SetCountText();
  ShopSpecialSalePanel::TakeOffers(drawn);
  if (ShopRotationController_SpecialSale* controller = _rotationContoller.Get()) controller->ChangeRotation(false);
  // Saved after ChangeRotation, so whatever that call changes in the timer is part of the save.
  Managers::Data().Save(StorableDataType::SavedTime, false);
  // The qualified call runs the base class's Hide directly, bypassing any override.
  SystemPopup::Hide();
}

void Popup_RotationConfirm_SpecialSale::Register() {
  engine::ComponentRegistry::Register<Popup_RotationConfirm_SpecialSale>("Popup_RotationConfirm_SpecialSale");
  PopupFacility::RegisterFactory("Popup_RotationConfirm_SpecialSale", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("RotationConfirm_SpecialSale", {800, 600});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_RotationConfirm_SpecialSale>();
    engine::GameObject* c = layout.container;
    AddCodeLabel(c, "Txt_Content", {0, 140}, {700, 120}, "Message_RotationConfirm");
    popup->_rotCountTMP = AddLabel(c, "Txt_RotCount", {0, 20}, {300, 60});
    engine::ui::Button* pay = AddButton(c, "Btn_Dia", {0, -160}, "", OnPopup(root, &Popup_RotationConfirm_SpecialSale::Confirm));
    pay->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>()->SetText("<sprite=1>" + engine::text::FormatGeneral(kPrice));
    // The button's object is kept, not the button itself, because SetCountText switches it on and
    // off and Confirm reads its active state.
    popup->_Btn_Dia = pay->gameObject();
    // Placed at the pay button's position, since it takes the button's place when the rotations
    // are used up; it stays hidden until SetCountText decides.
    popup->_sold = AddPanel(c, "Sold", {0, -160}, {260, 90});
    popup->_sold->AddComponent<engine::ui::Image>()->sprite = "Shop_SoldOut";
    popup->_sold->SetActive(false);
    AddButton(c, "Btn_Close", {340, 240}, "Close", OnPopup(root, &Popup_RotationConfirm_SpecialSale::Hide));
    return std::move(layout.root);
  });
}
