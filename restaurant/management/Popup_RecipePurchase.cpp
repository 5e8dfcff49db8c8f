/*
 * Sells the player the recipe pieces still missing for a cookware, paid in diamonds. Init fixes
 * the piece number, the shortage and the price, and the later steps rely on these staying
 * unchanged. OnPurchased checks the balance, Purchased sends the payment together with an already
 * updated copy of the inventory, and PurchaseComplete applies the same amount to the local state.
 * UpdateGUI then picks the buttons from the pieces held.
 */
#include "restaurant/management/Popup_RecipePurchase.h"

#include <fmt/format.h>

#include <string>

#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/math/BigNumber.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_PlayerInventory.h"

namespace {

// Indexed by the piece number, 0 to 2; callers check ValidPiece first. The names serve as keys
// into the inventory model.
constexpr const char* kPieceNames[] = {"RecipePiece_01", "RecipePiece_02", "RecipePiece_03"};

bool ValidPiece(int32_t num) { return num >= 0 && num < 3; }

// A number outside 0 to 2 counts as no pieces held; NeededPieces answers the same way, so such a
// popup ends up with nothing to buy.
int32_t HeldPieces(int32_t num) {
  const GameManager& game = Managers::Game();
  switch (num) {
    case 0: return game.RecipePiece_01();
    case 1: return game.RecipePiece_02();
    case 2: return game.RecipePiece_03();
    default: return 0;
  }
}

int32_t NeededPieces(const Json_Model_Cookware& data, int32_t num) {
  switch (num) {
    case 0: return data.RecipeItem_01;
    case 1: return data.RecipeItem_02;
    case 2: return data.RecipeItem_03;
    default: return 0;
  }
}

// Numbers outside 0 to 2 are ignored.
void SetHeldPieces(int32_t num, int32_t value) {
  GameManager& game = Managers::Game();
  switch (num) {
    case 0: game.SetRecipePiece_01(value); break;
    case 1: game.SetRecipePiece_02(value); break;
    case 2: game.SetRecipePiece_03(value); break;
    default: break;
  }
}

}  // namespace

int32_t Popup_RecipePurchase::Held() const { return HeldPieces(_num); }

void Popup_RecipePurchase::Init(const Json_Model_Cookware& data, int32_t num) {
  Managers::Font().InitFontsInPopup(transform(), FontRoot());
  // Must be set before Held(), which reads the count for _num.
  _num = num;
  _req = NeededPieces(data, num);
  _held = Held();
  // Cleared first, so a failed lookup does not leave the name and price of the piece shown before.
  _recipeData = {};
  if (ValidPiece(num))
    if (const auto row = DataFinder::General().FindModelPlayerInventoryCodeNameBy(kPieceNames[num])) _recipeData = *row;
  _imgIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, _recipeData.CodeName));
  // Needing 10 and holding 4 at a price of 30 gives 6 pieces for 180. With enough pieces held the
  // amount is zero or negative, but UpdateGUI then hides the purchase button.
  _neededAmount = _req - _held;
  _price = _recipeData.Price * _neededAmount;
  _txtPrice->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, engine::BigNumber(_price)));
  UpdateTexts();
  UpdateGUI();
}

void Popup_RecipePurchase::UpdateTexts() {
  _txtName->SetText(TranslateHandler::ReadText(_recipeData.CodeName));
  _txtMoveToShop->SetText(TranslateHandler::ReadText("ShopMenu_SpecialSell"));
  _txtSell->SetText(TranslateHandler::ReadText("Cook_Sell"));
  _txtSellInfo->SetText(TranslateHandler::ReadText("Cook_Sell_Info"));
  _txtMerchant->SetText(TranslateHandler::ReadText("Merchant"));
  _txtMerchantInfo->SetText(TranslateHandler::ReadText("Merchant_Info"));
}

void Popup_RecipePurchase::DisableAllButton() {
  for (engine::ui::Button* button : {_btnCancel, _btnConfirm, _btnPurchase}) button->gameObject()->SetActive(false);
}

// Hides all three buttons and shows those that fit, so no button is left over from the previous
// state. The count is read anew: 4 of 10 offers cancel and purchase, and 10 of 10 after buying
// offers only confirm.
void Popup_RecipePurchase::UpdateGUI() {
  DisableAllButton();
  _held = Held();
  if (_held < _req) {
    _btnCancel->gameObject()->SetActive(true);
    _btnPurchase->gameObject()->SetActive(true);
    _txtHeld->SetText(fmt::format("<color=#FF6161>{0} </color>/ {1}", _held, _req));
  } else {
    _btnConfirm->gameObject()->SetActive(true);
    _txtHeld->SetText(fmt::format("<color=#FFFFFF>{0}</color>/{1}", _held, _req));
  }
}

void Popup_RecipePurchase::GotoShop() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Shop);
  Managers::UI().PlayTransition(
      TransitionType::Ink,
      [] {
        // Runs during the transition, after this popup was told to hide, so it uses only the
        // managers and first makes sure they still exist.
        if (!Managers::Instance()) return;
        Managers::UI().ShowPopupThen<engine::GameObject>("Shop", [](engine::GameObject&) {
          Managers::UI().SendToOpenPopup("Shop", "SelectCategory", std::string("SpecialSale"));
        });
      },
      InkSprite::Pattern_27);
  Hide();
}

void Popup_RecipePurchase::OnPurchased() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // While a payment is waiting for its answer, a further press gives only the sound and cannot
  // start a second payment.
  if (_isPurchasing) return;
  if (!Managers::Game().CheckMoney(MoneyType::Diamond, engine::BigNumber(_price), true)) return;
  Purchased();
}

void Popup_RecipePurchase::Purchased() {
  // Without a valid number there is no inventory row to raise, so nothing is charged.
  if (!ValidPiece(_num)) return;
  DataManager& data = Managers::Data();
  // Writing the rows to JSON and parsing them back gives separate records. Editing them leaves the
  // live inventory untouched until the payment has completed.
  RecordList<Json_Client_PlayerInventory> copy =
      ParseRecordRows<Json_Client_PlayerInventory>(RecordRowsToJson(data.Client_PlayerInventoryList));
  // Raises only the row of this piece: 4 held and 6 bought become 10. A value that cannot be
  // parsed counts as 0.
  for (const auto& row : copy)
    if (row && row->Index == kFirstPieceRow + _num)
      row->value = (engine::BigNumber::Parse(row->value).value_or(engine::BigNumber(0)) + engine::BigNumber(_neededAmount)).ToString();
  Dump dump = ServerManager::CreateDump("PlayerInventory", RecordRowsToJson(copy));
  // Set before the call, because a completion that ran inside UseDiamond would clear the flag
  // first, and setting it afterwards would leave it stuck.
  _isPurchasing = true;
  // The answer may come after the popup is destroyed; the handle then yields null and
  // PurchaseComplete is skipped.
  engine::Handle<Popup_RecipePurchase> self(this);
  // The piece number is counted from 1 in this name, so _num 0 becomes "Buy_Recipe_1".
  const bool sent = Managers::Game().UseDiamond("Buy_Recipe_" + std::to_string(_num + 1), _neededAmount, _price,
                                                "Purchase_Recipe", std::move(dump), [self] {
                                                  if (Popup_RecipePurchase* popup = self.Get()) popup->PurchaseComplete();
                                                });
  (void)sent;  // a refused or repeated call leaves the purchase waiting; the close buttons still close
}

void Popup_RecipePurchase::PurchaseComplete() {
  _isPurchasing = false;
  // Adds to the count as it is now, not to the _held stored earlier. This has to precede both the
  // save and UpdateGUI, which read the new count.
  SetHeldPieces(_num, Held() + _neededAmount);
  Managers::Data().Save(StorableDataType::PlayerInventory, false);
  UpdateGUI();
}

void Popup_RecipePurchase::OnHide() {
  // Ignored while a payment is waiting. The cancel, confirm and close buttons are wired to
  // ForcedHide and do not pass this check.
  if (_isHide || _isPurchasing) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_RecipePurchase::Register() {
  engine::ComponentRegistry::Register<Popup_RecipePurchase>("Popup_RecipePurchase");
  engine::ComponentRegistry::RegisterOperation<Popup_RecipePurchase>("Init", &Popup_RecipePurchase::InitPacked);
  PopupFacility::RegisterFactory("Popup_RecipePurchase", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("RecipePurchase", {900, 1100});
    auto* popup = layout.root->AddComponent<Popup_RecipePurchase>();
    engine::GameObject* root = layout.root.get();
    // Init and the update methods use these image, text and button pointers without a null check,
    // so each one has to be assigned in this factory. Their contents stay unset until Init runs.
    popup->_imgIcon = AddPanel(layout.container, "Img_Icon", {0, 380}, {200, 200})->AddComponent<engine::ui::Image>();
    popup->_txtName = AddLabel(layout.container, "Txt_Name", {0, 240}, {700, 60});
    popup->_txtHeld = AddLabel(layout.container, "Txt_Held", {0, 170}, {400, 60});
    popup->_txtSell = AddLabel(layout.container, "Txt_Sell", {-200, 60}, {380, 50});
    popup->_txtSellInfo = AddLabel(layout.container, "Txt_SellInfo", {-200, -10}, {380, 80});
    popup->_txtMerchant = AddLabel(layout.container, "Txt_Merchant", {200, 60}, {380, 50});
    popup->_txtMerchantInfo = AddLabel(layout.container, "Txt_MerchantInfo", {200, -10}, {380, 80});
    engine::ui::Button* shop = AddButton(layout.container, "Btn_MoveToShop", {0, -160}, "ShopMenu_SpecialSell",
                                         OnPopup(root, &Popup_RecipePurchase::GotoShop));
    // A separate label on top of the button, kept in a member so that UpdateTexts can fill in the
    // translated text.
    popup->_txtMoveToShop = AddLabel(shop->gameObject(), "Txt_MoveToShop", {0, 0}, {300, 50});
    popup->_btnCancel = AddButton(layout.container, "Btn_Cancel", {-200, -420}, "Cancel", OnPopup(root, &Popup_RecipePurchase::ForcedHide));
    popup->_btnConfirm = AddButton(layout.container, "Btn_Confirm", {0, -420}, "Confirm", OnPopup(root, &Popup_RecipePurchase::ForcedHide));
    popup->_btnPurchase = AddButton(layout.container, "Btn_Purchase", {200, -420}, "Purchase",
                                    OnPopup(root, &Popup_RecipePurchase::OnPurchased));
    popup->_txtPrice = AddLabel(popup->_btnPurchase->gameObject(), "Txt_Price", {0, -40}, {200, 40});
    AddButton(layout.container, "Btn_Close", {400, 500}, "Close", OnPopup(root, &Popup_RecipePurchase::ForcedHide));
    return std::move(layout.root);
  });
}
