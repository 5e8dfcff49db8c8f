/*
 * Runs the diamond purchase of a single piece, from binding the popup to a row up to the grant
 * after the server's answer. A tap passes the guards, the maximum and the balance, then a copy of
 * the records with the piece already added is sent along with the charge. The live records change
 * only in the accept callback, which works from captured copies, so it finishes even when the
 * popup is gone. The file also builds the popup's object tree, including the quantity face that
 * shares its root.
 */
#include "shop/purchase/Popup_Shop_Purchase_Furniture.h"
#include "shop/purchase/Popup_Shop_Purchase_Furniture_.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/FurnitureAbilityManager.h"
#include "missions/TutorialManager.h"
#include "server/ServerManager.h"
#include "shop/gacha/Popup_Gacha.h"
#include "state/Compression.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/ReadWriteJsonData.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Player.h"

namespace {

constexpr int32_t kLandmarkCategory = 1;
constexpr int32_t kPackageShopType = 1;

std::string FurnitureKey() { return ServerManager::GetKeyString(StorableDataType::Furniture); }

}  // namespace

void Popup_Shop_Purchase_Furniture::Init(const Json_Model_Furniture& data, GachaType type) {
  UIManager& ui = Managers::UI();
  // Remembered at opening so that Hide can tell the set's popup to check its collection again.
  _learnMorePopup =
      engine::Handle<engine::GameObject>(ui.VisiblePopup<engine::GameObject>("Shop_FurnitureSetLearnMore"));
  // The single-piece face; the quantity face stays hidden.
  if (engine::GameObject* face = gameObject()->FindChild("Container")) face->SetActive(true);
  if (engine::GameObject* face = gameObject()->FindChild("Container_Quantity")) face->SetActive(false);
  _modelData = data;
  // May be null for a piece the player has no record of; the icon and button updates treat that as
  // not owned.
  _clientData = DataFinder::Furniture().FindClientFurnitureBy(data.CodeName, false);
  _type = type;
  _price = data.Price;
  UpdateIcon();
  UpdateTexts();
  UpdateButtonState();
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_Shop_Purchase_Furniture::InitPacked(std::tuple<Json_Model_Furniture, GachaType> args) {
  Init(std::get<0>(args), std::get<1>(args));
}

void Popup_Shop_Purchase_Furniture::UpdateIcon() {
  ResourceManager& resources = Managers::Resource();
  if (_furnitureIcon) _furnitureIcon->SetSprite(resources.GetSprite(AtlasType::Icon, _modelData.CodeName));
  if (_categoryIcon)
    _categoryIcon->SetSprite(resources.GetSprite(AtlasType::Icon, fmt::format("FurnitureCategory_{0}", _modelData.Category)));
  if (_animIcon) _animIcon->SetActive(_modelData.Animated == 1);
  if (_ownedIcon) _ownedIcon->SetActive(_clientData && _clientData->Owned);
}

void Popup_Shop_Purchase_Furniture::UpdateTexts() {
  if (_nameTMP) _nameTMP->SetText(TranslateHandler::ReadText(_modelData.CodeName));
  if (_priceTMP) _priceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, _price));
  // Looked up again instead of read from _clientData; without a record the text shows 0.
  const auto held = DataFinder::Furniture().FindClientFurnitureBy(_modelData.CodeName, false);
  if (_heldQtyTMP)
    _heldQtyTMP->SetText(TranslateHandler::ReadText("Message_Own") + " " +
                         engine::text::FormatInt(held ? held->HeldQty : 0));
}

void Popup_Shop_Purchase_Furniture::UpdateButtonState() {
  // Only an owned landmark loses its purchase button. Owned pieces of other categories stay on
  // sale, and PurchaseProcess stops them at MaxQty.
  const bool ownedLandmark = _modelData.Category == kLandmarkCategory && _clientData && _clientData->Owned;
  if (_purchaseBtn) _purchaseBtn->SetActive(!ownedLandmark);
  if (_ownedBtn) _ownedBtn->SetActive(ownedLandmark);
}

std::string Popup_Shop_Purchase_Furniture::ReasonCode(GachaType type, const Json_Model_Furniture& row) {
  switch (type) {
    case GachaType::Shop_Furniture:
      return row.Category == kLandmarkCategory ? "Shop_Furniture_Landmark" : "Shop_Buy_Furniture";
    case GachaType::Furniture:
      // The category is tested before the shop type, so a landmark that also has the package shop
      // type still gets "Shop_Furniture_Landmark". A row of another category gets the package code
      // with ShopType 1 and "Shop_Buy_Furniture" otherwise.
      if (row.Category == kLandmarkCategory) return "Shop_Furniture_Landmark";
      if (row.ShopType == kPackageShopType) return "Shop_Buy_Package_Furniture";
      return "Shop_Buy_Furniture";
    case GachaType::House: return "Shop_Furniture_House";
    case GachaType::Landmark: return "Shop_Furniture_Landmark";
    // UseDiamondForPurchase takes the empty code as a refusal and sends nothing.
    default: return {};
  }
}

void Popup_Shop_Purchase_Furniture::Puchase_Furniture() {
  // A popup that is closing (after its purchase went through) sells nothing more.
  if (Managers::Tutorial().IsTutorial || _isHide) return;
  // Set while a call waits for its answer; refusing here keeps a second tap from starting a second
  // charge.
  if (_isPurchasing) {
    engine::Debug::LogWarning("[Shop] Purchase still waiting for the server : " + _modelData.CodeName);
    return;
  }
  PurchaseProcess();
}

void Popup_Shop_Purchase_Furniture::PurchaseProcess() {
  GameManager& game = Managers::Game();
  // A piece held at its maximum is not sold: nothing is charged.
  const auto held = DataFinder::Furniture().FindClientFurnitureBy(_modelData.CodeName, false);
  const int32_t heldQty = held ? held->HeldQty : 0;
  // Tests the count after the purchase. With MaxQty 3 and 2 held, 2 + 1 is not above 3 and the
  // sale goes on; with 3 held, 4 is above 3 and the toast ends in "( 3/3 )".
  if (heldQty + 1 > _modelData.MaxQty) {
    game.SendMessage(fmt::format("{0} ( {1}/{2} )", TranslateHandler::ReadText("Item_Max"), heldQty, _modelData.MaxQty));
    return;
  }
  if (!game.CheckMoney(MoneyType::Diamond, _price, true)) return;
  UseDiamondForPurchase(HandlePurchase());
}

std::string Popup_Shop_Purchase_Furniture::PurchasedCopyJson(const Json_Model_Furniture& row) {
  // The records are shared pointers, so copying the list alone would still point at the live rows.
  // The trip through JSON yields separate objects that can be changed before the server has
  // agreed.
  RecordList<Json_Client_Furniture> copy =
      ParseRecordRows<Json_Client_Furniture>(RecordRowsToJson(Managers::Data().Client_FurnitureList));
  bool found = false;
  for (const auto& record : copy) {
    // Null entries are skipped, and the search stops at the first row with this Index, so one
    // record at most gains the piece.
    if (!record || record->Index != row.Index) continue;
    record->Owned = true;
    record->HeldQty += 1;
    record->TotalQty += 1;
    // The notices are raised only from 0; a record that already carries another value keeps it.
    if (record->LibraryNotice == 0) record->LibraryNotice = 1;
    if (record->Notice == 0) record->Notice = 1;
    found = true;
    break;
  }
  // A first purchase has no record to raise, so a new one is added with one piece held and both
  // notices set.
  if (!found) {
    auto added = std::make_shared<Json_Client_Furniture>();
    added->Index = row.Index;
    added->CodeName = row.CodeName;
    added->Owned = true;
    added->HeldQty = 1;
    added->TotalQty = 1;
    added->SelectedQty = 0;
    added->Notice = 1;
    added->LibraryNotice = 1;
    copy.push_back(std::move(added));
  }
  return RecordRowsToJson(copy);
}

Dump Popup_Shop_Purchase_Furniture::HandlePurchase() {
  // The furniture record has to stay at the front of the dump: UseDiamondForPurchase reads the
  // version there and notes it under the furniture key. The player's records are therefore
  // appended behind it.
  Dump dump = ServerManager::CreateDump(FurnitureKey(), Compression::CCompress(PurchasedCopyJson(_modelData)));
  // The set's gacha experience goes with the piece: a run that ends before the reply takes both
  // from the server at its next start.
  RecordList<Json_Client_Player> player =
      ParseRecordRows<Json_Client_Player>(RecordRowsToJson(Managers::Data().Client_PlayerList));
  // Without a player record the furniture goes alone.
  if (!player.empty() && player.front()) {
    // Raises the copied player only. The live one gains the same amount in PurchaseComplete, since
    // both sides take it from GachaExperience.
    GameManager::AddGachaExp(*player.front(), GachaExperience(_modelData.Set_Kind));
    for (DumpData& record : ServerManager::CreateDump("Player", RecordRowsToJson(player)).dump)
      dump.dump.push_back(std::move(record));
  }
  return dump;
}

void Popup_Shop_Purchase_Furniture::UseDiamondForPurchase(Dump dump) {
  const std::string reason = ReasonCode(_type, _modelData);
  if (reason.empty()) return;
  // The reply can come when the popup is gone or bound to another piece. The callbacks therefore
  // hold a handle, which they test before use, and copies of the kind and the row as they were at
  // the tap.
  engine::Handle<Popup_Shop_Purchase_Furniture> self(this);
  const GachaType type = _type;
  const Json_Model_Furniture row = _modelData;
  // What the server will hold once it accepts: its version and rows.
  const int64_t version = dump.dump.empty() ? 0 : dump.dump.front().version;
  // Hashes the plain JSON, not the compressed text that is sent. It matches the rows in the dump
  // because the live records are not changed between the two calls of PurchasedCopyJson.
  const uint64_t hash = ServerManager::ContentHash(PurchasedCopyJson(row));
  // Raised before the call, so that a callback running inside UseDiamond can clear it without the
  // flag being set again afterwards.
  _isPurchasing = true;
  const bool sent = Managers::Game().UseDiamond(
      reason, row.Index, _price, kCause, std::move(dump),
      [self, type, row, version, hash] {
        // Noted before PurchaseComplete grants the piece and saves the furniture records.
        ServerManager::NoteServerCopy(FurnitureKey(), version, hash);
        // The call is over: the kept popup sells again at its next opening.
        if (Popup_Shop_Purchase_Furniture* me = self.Get()) me->_isPurchasing = false;
        PurchaseComplete(type, row, self);
      },
      [self] {
        if (Popup_Shop_Purchase_Furniture* me = self.Get()) me->_isPurchasing = false;
      });
  // A call that was not sent has no answer to wait for, so the flag is cleared here; left set, it
  // would refuse every later tap.
  if (!sent) _isPurchasing = false;
}

// Static, and given everything by value, because the grant must not depend on the popup still
// existing. The order matters: the piece is granted, then saved, then the popup closes and its
// refreshes see the new piece, and last comes the experience.
void Popup_Shop_Purchase_Furniture::PurchaseComplete(GachaType type, Json_Model_Furniture row,
                                                     engine::Handle<Popup_Shop_Purchase_Furniture> popup) {
  if (!Managers::Instance()) return;
  // The server holds the bought piece: the live rows get it in this same frame, from the reveal's
  // start or, without a reveal, here, so a quit or a crash while the mail box plays keeps it.
  if (!Popup_Gacha::Reveal(type, row.CodeName)) {
    engine::Debug::Log("[Shop] No reveal: granting " + row.CodeName);
    Managers::Game().UpdateFurnitureQty(row.CodeName, 1, kCause, true, false);
    ObserverManager::Raise(Managers::Observer().eGainFurniture);
    // Only a house has the decoration points checked here, after its quantity was updated.
    if (type == GachaType::House) Managers::Data().Check_DecoPoint();
  }
  // Reached with or without a reveal, so both ways of granting end in a save.
  Managers::Data().Save(StorableDataType::Furniture, false);
  if (Popup_Shop_Purchase_Furniture* me = popup.Get()) me->Hide();
  // After this popup's close: a level-up's popup waits for the next close, the reveal's.
  AwardGachaExperience(row.Set_Kind);
}

// The one source of the amount for both the sent player copy and the live award. Changing how only
// one of them gets it would make the server's player and the live player differ.
int32_t Popup_Shop_Purchase_Furniture::GachaExperience(int32_t setKind) {
  return DataFinder::Furniture().FindModelShopFurnitureSlotSetKindBy(setKind).Price;
}

void Popup_Shop_Purchase_Furniture::AwardGachaExperience(int32_t setKind) {
  Managers::Game().GainGachaExp(GachaExperience(setKind));
}

void Popup_Shop_Purchase_Furniture::OnHide() {
  // Hide tests the flag too; testing it here as well keeps a repeated tap from playing the button
  // sound again.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_Shop_Purchase_Furniture::Hide() {
  if (_isHide) return;
  // Set before anything is notified, so a nested or repeated call returns at once.
  // Puchase_Furniture reads the same flag to refuse taps on a closing popup.
  _isHide = true;
  // The refreshes below run on every close, bought or not. After a purchase the records already
  // hold the piece, because PurchaseComplete grants it before closing the popup.
  if (engine::GameObject* preview = engine::GameObject::FindGlobal("PreviewFurnitureController"))
    preview->SendMessage("UpdatePreviewFurniture");
  if (engine::GameObject* learnMore = _learnMorePopup.Get()) learnMore->SendMessage("CheckCollecting");
  Managers::FurnitureAbility().Init();
  Managers::Tutorial().HideTouchGuide(false);
  Managers::UI().HidePopup(PopupName());
}

namespace {

// The quantity face, beside "Container" under the popup's root.
void BuildQuantityFace(engine::GameObject* root) {
  using namespace popup_layout;
  engine::GameObject* q = AddPanel(root, "Container_Quantity", {0, 0}, {800, 1000});
  q->AddComponent<engine::ui::Image>()->sprite = "Popup_Frame";
  auto* face = q->AddComponent<Popup_Shop_Purchase_Furniture_>();
  // The handlers below keep this handle and look the component up at each tap, so a call that
  // comes after the face is destroyed does nothing.
  engine::Handle<engine::GameObject> owner(q);
  const auto on = [owner](auto op) {
    return [owner, op] {
      if (owner)
        if (auto* f = owner->GetComponent<Popup_Shop_Purchase_Furniture_>()) op(*f);
    };
  };
  face->_Icon = AddPanel(q, "Img_Furniture", {0, 250}, {260, 260})->AddComponent<engine::ui::Image>();
  face->_Name = AddLabel(q, "Txt_Name", {0, 60}, {700, 80});
  engine::GameObject* slider = AddPanel(q, "Slider", {0, -60}, {500, 50});
  slider->AddComponent<engine::ui::Image>()->sprite = "SkinDraw_Bar";
  face->_Slider = slider->AddComponent<engine::ui::Slider>();
  // Dragging the slider recomputes the total and the count text through the same method the two
  // step buttons use.
  face->_Slider->onValueChanged.Add(slider, [owner](float) {
    if (owner)
      if (auto* f = owner->GetComponent<Popup_Shop_Purchase_Furniture_>()) f->Update_Price();
  });
  // The argument picks the direction: 1 adds a piece, any other value takes one away.
  AddButton(q, "Btn_Minus", {-320, -60}, "Button_Minus", on([](Popup_Shop_Purchase_Furniture_& f) { f.Button_ChangeValue(0); }));
  AddButton(q, "Btn_Plus", {320, -60}, "Button_Plus", on([](Popup_Shop_Purchase_Furniture_& f) { f.Button_ChangeValue(1); }));
  face->_Count = AddLabel(q, "Txt_Count", {0, -140}, {400, 60});
  face->_buyButtons = AddPanel(q, "Buttons", {0, -330}, {700, 120});
  engine::GameObject* buy = AddButton(face->_buyButtons, "Btn_Purchase", {-170, 0}, "",
                                      on([](Popup_Shop_Purchase_Furniture_& f) { f.Puchase_Furniture(); }))
                                ->gameObject();
  face->_Price = AddLabel(buy, "Txt_Price", {0, 0}, {300, 60});
  AddButton(face->_buyButtons, "Btn_PurchaseHousing", {170, 0}, "Shop_PurchasePlace",
            on([](Popup_Shop_Purchase_Furniture_& f) { f.Purchase_Housing(); }));
  face->_maxNotice = AddCodeLabel(q, "Txt_Max", {0, -330}, {600, 80}, "Item_Max")->gameObject();
  face->_maxNotice->SetActive(false);
  AddButton(q, "Btn_Close", {350, 450}, "Close", on([](Popup_Shop_Purchase_Furniture_& f) { f.Hide(); }));
  // Starts hidden; the quantity face's Init shows it when a piece is sold for something other than
  // diamonds.
  q->SetActive(false);
  // Called last, when all fields are bound, because a face that finds another live instance
  // destroys its own object here.
  face->Claim();
}

}  // namespace

void Popup_Shop_Purchase_Furniture::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_Shop_Purchase_Furniture>("Popup_Shop_Purchase_Furniture");
  // Messages carry the row and the offer kind as one tuple, so the operation named "Init" is bound
  // to InitPacked, which unpacks them.
  ComponentRegistry::RegisterOperation<Popup_Shop_Purchase_Furniture>("Init", &Popup_Shop_Purchase_Furniture::InitPacked);
  PopupFacility::RegisterFactory("Popup_Shop_Purchase_Furniture", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Shop_Purchase_Furniture", {800, 1000});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_Shop_Purchase_Furniture>();
    engine::GameObject* c = layout.container;
    popup->_furnitureIcon = AddPanel(c, "Img_Furniture", {0, 200}, {300, 300})->AddComponent<engine::ui::Image>();
    popup->_categoryIcon = AddPanel(c, "Img_Category", {-300, 400}, {80, 80})->AddComponent<engine::ui::Image>();
    popup->_animIcon = AddCodeLabel(c, "Txt_Animated", {250, 400}, {200, 60}, "Animated")->gameObject();
    popup->_ownedIcon = AddCodeLabel(c, "Txt_Owned", {250, 320}, {200, 60}, "Owned")->gameObject();
    popup->_nameTMP = AddLabel(c, "Txt_Name", {0, -20}, {700, 80});
    popup->_heldQtyTMP = AddLabel(c, "Txt_HeldQty", {0, -110}, {700, 60});
    // Bound to the popup's root by OnPopup; the price label is placed on this button below, so
    // hiding the button for an owned landmark hides the price with it.
    popup->_purchaseBtn =
        AddButton(c, "Btn_Purchase", {0, -330}, "", OnPopup(root, &Popup_Shop_Purchase_Furniture::Puchase_Furniture))
            ->gameObject();
    popup->_priceTMP = AddLabel(popup->_purchaseBtn, "Txt_Price", {0, 0}, {300, 60});
    // Shares the purchase button's place and does nothing when tapped; UpdateButtonState shows one
    // of the two at a time.
    popup->_ownedBtn = AddButton(c, "Btn_Owned", {0, -330}, "Owned", [] {})->gameObject();
    AddButton(c, "Btn_Close", {350, 450}, "Close", OnPopup(root, &Popup_Shop_Purchase_Furniture::OnHide));
    // Attached to the root, beside "Container": ShowFace switches the two by going up to their
    // common parent, and the quantity face finds this popup's component there.
    BuildQuantityFace(root);
    return std::move(layout.root);
  });
}
