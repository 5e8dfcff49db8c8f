/*
 * Works out how many gold scoops a draw lacks, shows their diamond price and buys them. Init must
 * run before Purchase, because it sets the _reqScoop and _price that the charge, the inventory
 * dump and the final gain share. Purchase sends the charge and the raised inventory together, and
 * PurchaseComplete adds the scoops to the running game only after the success callback.
 */
#include "shop/popup/Popup_NotEnoughGoldScoop.h"

#include <fmt/format.h>

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "core/utils/StringUtility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_PlayerInventory.h"

namespace {

// Index of the inventory row whose value Purchase raises in the copy it sends.
constexpr int32_t kGoldScoopRow = 105;

// Puts the text into the first "Replace" of the translated message; a message without that word
// comes back unchanged.
std::string Replaced(const char* code, const std::string& with) {
  std::string text = TranslateHandler::ReadText(code);
  const std::string key = "Replace";
  if (const auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), with);
  return text;
}

}  // namespace

void Popup_NotEnoughGoldScoop::OnEnable() {
  SystemPopup::OnEnable();
  // Each enabling starts unlocked, whatever an earlier showing left behind.
  _isPurchasing = false;
}

// With 3 scoops owned, Init(5) asks for 5 - 3 = 2 scoops at 2 * 150 = 300 diamonds; Init(1) asks
// for 1 at 150, whatever is owned.
void Popup_NotEnoughGoldScoop::Init(int32_t gachaNum) {
  const auto owned = static_cast<int32_t>(Managers::Game().GoldScoop());
  if (gachaNum == 1) _reqScoop = 1;
  else if (gachaNum == 5) _reqScoop = 5 - owned;
  _price = _reqScoop * kScoopPrice;
  if (_reqScoopTMP)
    _reqScoopTMP->SetText(Replaced("Message_GoldScoopShortageNum", fmt::format("<color=#FF4C4C><sprite=3>{0}</color>", _reqScoop)));
  if (_priceTMP) _priceTMP->SetText(Replaced("Message_DiaUsetocharge", fmt::format("<color=#FF4C4C><sprite=1>{0}</color>", _price)));
  if (_btnPriceTMP) _btnPriceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, engine::BigNumber(_price)));
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_NotEnoughGoldScoop::Purchase() {
  if (_isHide) return;
  // One tap, one charge: a call still waiting for the server takes no second tap.
  if (_isPurchasing) {
    engine::Debug::LogWarning("[Shop] Gold scoops still waiting for the server");
    return;
  }
  GameManager& game = Managers::Game();
  if (!game.CheckMoney(MoneyType::Diamond, engine::BigNumber(_price), true)) return;
  // The rows go through JSON into separate records, so the live inventory stays as it is while the
  // server has not answered.
  RecordList<Json_Client_PlayerInventory> copy =
      ParseRecordRows<Json_Client_PlayerInventory>(RecordRowsToJson(Managers::Data().Client_PlayerInventoryList));
  for (const auto& row : copy)
    if (row && row->Index == kGoldScoopRow)
      row->value = (engine::BigNumber::Parse(row->value).value_or(engine::BigNumber(0)) + engine::BigNumber(_reqScoop)).ToString();
  Dump dump = ServerManager::CreateDump("PlayerInventory", RecordRowsToJson(copy));
  // The answer may come after the popup is gone, so the callbacks hold a handle and do nothing
  // once it is empty.
  engine::Handle<Popup_NotEnoughGoldScoop> self(this);
  // Set before the call, so that a callback running inside UseDiamond can still clear it.
  _isPurchasing = true;
  const bool sent = game.UseDiamond(
      "Shop_CookwareSkin_GoldScoop", _reqScoop, _price, "Purchase_GoldScoop", std::move(dump),
      [self] {
        if (Popup_NotEnoughGoldScoop* popup = self.Get()) popup->PurchaseComplete();
      },
      [self] {
        if (Popup_NotEnoughGoldScoop* popup = self.Get()) popup->_isPurchasing = false;
      });
  // A call that was not sent gets the lock removed here, so the player can tap again.
  if (!sent) _isPurchasing = false;
}

void Popup_NotEnoughGoldScoop::PurchaseComplete() {
  _isPurchasing = false;
  Managers::Game().GainMoney(MoneyType::GoldScoop, engine::BigNumber(_reqScoop), "Purchase_GoldScoop", nullptr, true);
  Hide();
}

void Popup_NotEnoughGoldScoop::Register() {
  engine::ComponentRegistry::Register<Popup_NotEnoughGoldScoop>("Popup_NotEnoughGoldScoop");
  // The operation's argument arrives as a tuple, which InitPacked unwraps for Init.
  engine::ComponentRegistry::RegisterOperation<Popup_NotEnoughGoldScoop>("Init", &Popup_NotEnoughGoldScoop::InitPacked);
  PopupFacility::RegisterFactory("Popup_NotEnoughGoldScoop", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("NotEnoughGoldScoop", {800, 700});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_NotEnoughGoldScoop>();
    engine::GameObject* c = layout.container;
    popup->_reqScoopTMP = AddLabel(c, "Txt_ReqScoop", {0, 160}, {700, 80});
    popup->_priceTMP = AddLabel(c, "Txt_Price", {0, 40}, {700, 80});
    engine::ui::Button* buy = AddButton(c, "Btn_Purchase", {0, -200}, "", OnPopup(root, &Popup_NotEnoughGoldScoop::Purchase));
    // The button's own label is kept so that Init can write the price on it.
    popup->_btnPriceTMP = buy->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
    AddButton(c, "Btn_Close", {340, 300}, "Close", OnPopup(root, &Popup_NotEnoughGoldScoop::Hide));
    return std::move(layout.root);
  });
}
