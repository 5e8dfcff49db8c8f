/*
 * Shows one shop offer and carries its purchase from tap to payment. Init splits the reward text
 * into kind, id and quantity and binds the live purchase record; the drawing methods and the
 * purchase path then read those fields. A tap runs through OnTryPurchase and the confirm popup,
 * and Purchase then grants the reward. EarnComplete charges the price and lowers the buys left,
 * directly for most rewards but from the server callback for diamonds. Event offers use tokens and
 * the event's own records, other offers use coffee beans and the shared shop list.
 */
#include "merge/popups/Box_MergeShop.h"

#include <cstdlib>

#include "core/rewards/CurrencyIndex.h"
#include "core/rewards/RewardData.h"
#include "core/popups/PopupLayout.h"
#include "account/popups/Popup_MailReward.h"
#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/RewardKind.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/math/BigNumber.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "merge/MergeEventManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/popups/Popup_MergeShop.h"
#include "merge/popups/Popup_MergeShopConfirm.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "restaurant/CookwareManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_EventMergeData.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Remodeling.h"

namespace {

// Cuts at each slash and keeps empty parts: "A/7/20" gives "A", "7", "20", and "A//20" gives an
// empty middle part. Empty text gives one empty part, so the result has at least one element.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find('/'); at != std::string::npos; at = text.find('/', start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// Also sets the horizontal position to 0, and scales all three axes alike. A null icon is skipped,
// so callers need not test it.
void Place(engine::ui::Image* icon, float y, float scale) {
  if (!icon) return;
  if (auto* rt = icon->gameObject()->GetComponent<engine::ui::RectTransform>()) rt->anchoredPosition = {0, y};
  icon->gameObject()->transform().SetLocalScale({scale, scale, scale});
}

// A reward text with too few parts reads as empty fields instead of running past the end. The
// fallback string is static because the method returns a reference, which has to outlive the call.
const std::string& Field(const std::vector<std::string>& data, std::size_t i) {
  static const std::string kNone;
  return i < data.size() ? data[i] : kNone;
}

}  // namespace

// An event code that is not found gives 0, so an offer with a positive price then counts as too
// expensive.
double Box_MergeShop::Balance(const std::string& eventCode) {
  if (eventCode.empty()) return Managers::Game().CoffeeBeans();
  const auto event = Managers::MergeEvent().FindMergeEvent(eventCode);
  return event ? event->MergeEventTokenValue : 0;
}

std::string Box_MergeShop::Cause() const { return _isEvent ? "Purchase_" + _eventCode + "_MergeShop" : "Purchase_MergeShop"; }

// Currencies carry a number that is looked up in the player inventory table for its code name,
// while furniture, costumes and remodeling pieces already carry their code as the id. An id that
// is no number is looked up as 0; a missing row or another kind gives an empty name.
std::string Box_MergeShop::ItemName(const std::vector<std::string>& itemData) {
  const RewardKind kind = rewards::KindOf(Field(itemData, 0));
  const std::string& id = Field(itemData, 1);
  if (kind == RewardKind::Currency) {
    const auto row = DataFinder::General().FindModelPlayerInventoryIdxBy(engine::text::ParseInt32(id).value_or(0));
    return row ? row->CodeName : std::string();
  }
  if (kind == RewardKind::Furniture || kind == RewardKind::Customize || kind == RewardKind::RemodelingDeco) return id;
  return std::string();
}

void Box_MergeShop::Init(const Json_Model_MergeShop& model, const std::string& currencyStr, MergeBoard* board,
                         const std::string& lockIcon) {
  _model = model;
  _currencyStr = currencyStr;
  _mergeBoard = board;
  // Both the event board type and its event data are required, because the event code and purchase
  // records are read from that data below. A board lacking either is handled as the normal shop.
  _isEvent = board && board->BoardType() == MergeBoardType::Event && board->MergeEventData();
  _eventCode = _isEvent ? board->MergeEventData()->MergeEventCode : std::string();
  // The level is captured here, so a later level-up changes the lock only after another Init.
  // Without a board the level is 1.
  _boardLevel = board ? board->Level() : 1;
  _isPurchasing = false;
  if (engine::ui::Image* icon = _levelIcon.Get()) icon->sprite = lockIcon;
  // The record is shared with the list it comes from, not copied: a lower BuyCount set through
  // _client is also what gets saved. It stays null when no row has this Index, and the offer then
  // shows as sold.
  _client.reset();
  if (_isEvent) {
    for (const auto& row : board->MergeEventData()->Client_MergeShopList)
      if (row && row->Index == model.Index) {
        _client = row;
        break;
      }
  } else {
    _client = DataFinder::Merge().FindClientMergeShopBy(model.Index);
  }
  _itemData = Split(model.Reward);
  _itemQty = engine::text::ParseInt32(Field(_itemData, 2)).value_or(0);
  _itemPrice = model.Price;
  _itemIndex = model.Index;
  // The marks are cleared first because UpdateIcon turns on the one for the current kind without
  // turning off the others, which matters when a cell is filled again with another offer.
  for (const auto& badge : {_categoryIcon_Gift, _categoryIcon_Furniture, _categoryIcon_Customize,
                            _categoryIcon_RemodelingDeco_FloorCookware, _furnitureOwned})
    SetActive(badge, false);
  if (CheckLock()) {
    SetActive(_lockPanel, true);
    if (engine::ui::Text* label = _requireLvTMP.Get()) {
      label->SetText(engine::text::FormatInt(model.LvLimit));
      Managers::Font().SetupFont(*label);
    }
    for (const auto& part : {_purchaseBtn, _sold}) SetActive(part, false);
    if (engine::ui::Image* icon = _icon.Get()) icon->gameObject()->SetActive(false);
    for (const auto& label : {_qtyTMP, _countTMP, _priceTMP})
      if (engine::ui::Text* text = label.Get()) text->gameObject()->SetActive(false);
  } else {
    SetActive(_lockPanel, false);
    if (engine::ui::Image* icon = _icon.Get()) icon->gameObject()->SetActive(true);
    // The quantity label is left out on purpose of order: UpdateIcon, called next, shows it for
    // currencies and hides it for furniture, costumes and remodeling pieces.
    for (const auto& label : {_countTMP, _priceTMP})
      if (engine::ui::Text* text = label.Get()) text->gameObject()->SetActive(true);
    UpdateIcon();
    UpdateText();
    SetupFonts();
  }
  // Diamond offers move to the front of the parent's children, even when locked; a later
  // CheckSibling would send a locked one to the back.
  if (rewards::KindOf(Field(_itemData, 0)) == RewardKind::Currency &&
      rewards::CurrencyOf(Field(_itemData, 1)) == CurrencyIndex::Diamond)
    gameObject()->transform().SetAsFirstSibling();
}

// The limit itself is enough: with LvLimit 5, level 4 is locked and level 5 is open.
bool Box_MergeShop::CheckLock() const { return _boardLevel < _model.LvLimit; }

// Must run before UpdateText, which reads _itemName to choose the quantity format. It runs again
// after a purchase, so the owned mark follows a piece of furniture just bought. A kind without a
// branch leaves the name empty and clears the picture.
void Box_MergeShop::UpdateIcon() {
  _itemName.clear();
  const RewardKind kind = rewards::KindOf(Field(_itemData, 0));
  engine::ui::Image* icon = _icon.Get();
  engine::ui::Text* qty = _qtyTMP.Get();
  if (kind == RewardKind::Currency) {
    _itemName = ItemName(_itemData);
    // Ids below 200 are drawn larger: 199 gets scale 1.3 and 200 gets 1.0. Text that is no number
    // counts as 0 and takes the larger scale.
    Place(icon, 76, engine::text::ParseInt32(Field(_itemData, 1)).value_or(0) < 200 ? 1.3f : 1.0f);
    const auto row = DataFinder::General().FindModelPlayerInventoryIdxBy(engine::text::ParseInt32(Field(_itemData, 1)).value_or(0));
    SetActive(_categoryIcon_Gift, row && (row->type == 1 || row->type == 2));
    if (qty) qty->gameObject()->SetActive(true);
  } else if (kind == RewardKind::Furniture) {
    _itemName = ItemName(_itemData);
    Place(icon, 52, 0.7f);
    SetActive(_categoryIcon_Furniture, true);
    const auto owned = DataFinder::Furniture().FindClientFurnitureBy(_itemName, false);
    SetActive(_furnitureOwned, owned && owned->Owned);
    if (qty) qty->gameObject()->SetActive(false);
  } else if (kind == RewardKind::Customize) {
    _itemName = ItemName(_itemData);
    Place(icon, 68, 0.6f);
    SetActive(_categoryIcon_Customize, true);
    if (qty) qty->gameObject()->SetActive(false);
  } else if (kind == RewardKind::RemodelingDeco) {
    _itemName = ItemName(_itemData);
    Place(icon, 72, 0.7f);
    SetActive(_categoryIcon_RemodelingDeco_FloorCookware, true);
    if (qty) qty->gameObject()->SetActive(false);
  }
  if (icon) icon->sprite = _itemName.empty() ? std::string() : "Icon_" + _itemName;
}

void Box_MergeShop::UpdateText() {
  // A coin reward is measured in minutes of income, not in coins, so a quantity of 30 is written
  // as a time. Purchase turns those minutes into an amount.
  if (engine::ui::Text* qty = _qtyTMP.Get())
    qty->SetText(_itemName == "Coin" ? TranslateHandler::ConvertTimeOneText("Minutes", _itemQty) : engine::text::FormatInt(_itemQty));
  std::string head;
  if (_isEvent) {
    head = TranslateHandler::ReadText("Buy_Count");
  } else {
    head = TranslateHandler::ReadText("DayBuyLimit");
    // Replaces every "{n}" in the translated text. The inserted number holds no such mark, so each
    // pass removes one and the loop ends.
    for (std::size_t at = head.find("{n}"); at != std::string::npos; at = head.find("{n}"))
      head.replace(at, 3, engine::text::FormatInt(_model.BuyLimit));
  }
  // BuyCount holds the buys that remain, not those made: after one of three buys the label reads
  // 2/3.
  const int32_t left = _client ? _client->BuyCount : 0;
  if (engine::ui::Text* count = _countTMP.Get())
    count->SetText(head + "\n" + engine::text::FormatInt(left) + "/" + engine::text::FormatInt(_model.BuyLimit));
  if (engine::ui::Text* price = _priceTMP.Get()) {
    price->SetText(_currencyStr + engine::text::FormatInt(_itemPrice));
    // A balance equal to the price is enough and stays white; with a price of 50, a balance of 49
    // turns it red.
    price->color = Balance(_eventCode) >= _itemPrice ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1);
  }
  CheckSold();
}

void Box_MergeShop::SetupFonts() {
  for (const auto& label : {_qtyTMP, _countTMP, _priceTMP})
    if (engine::ui::Text* text = label.Get()) Managers::Font().SetupFont(*text);
}

// The buy button and the sold mark exclude each other. A missing record counts as no buys left.
void Box_MergeShop::CheckSold() {
  const bool left = _client && _client->BuyCount > 0;
  SetActive(_purchaseBtn, left);
  SetActive(_sold, !left);
}

// Separate from Init because it changes the order among siblings; the caller decides when locked
// offers move behind the others.
void Box_MergeShop::CheckSibling() {
  if (CheckLock()) gameObject()->transform().SetAsLastSibling();
}

// The tests run from cheap to specific: tutorial gate, pending request or lock, buys left, then
// balance. The balance is compared with the price of one buy, since the count is not known before
// the confirm popup.
void Box_MergeShop::OnTryPurchase() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  TutorialManager& tutorial = Managers::Tutorial();
  // During the tutorial the tap has to match the expected touch key and the offer has to be the
  // one with Index 102; other taps end here after the click sound.
  if (tutorial.IsTutorial) {
    if (!tutorial.ContainsKeyByTouch(TutorialKey::MergeShopPurchase)) return;
    if (_model.Index != 102) return;
  }
  if (_isPurchasing || CheckLock()) return;
  if (!_client || _client->BuyCount == 0) return;
  if (_isEvent) {
    if (Balance(_eventCode) < _itemPrice) return;
  } else if (!Managers::Game().CheckMoney(MoneyType::CoffeeBeans, engine::BigNumber(_itemPrice), false)) {
    return;
  }
  ShowPurchasePopup();
}

void Box_MergeShop::ShowPurchasePopup() {
  // The amount slider is offered for currencies other than diamonds; diamonds and the remaining
  // kinds are confirmed without it.
  const bool slider = rewards::KindOf(Field(_itemData, 0)) == RewardKind::Currency &&
                      rewards::CurrencyOf(Field(_itemData, 1)) != CurrencyIndex::Diamond;
  // The popup may be ready after this cell is gone. The handle then gives null and the confirm
  // popup is left without Init, rather than reading a destroyed box.
  engine::Handle<Box_MergeShop> self(this);
  MergeBoard* board = _mergeBoard;
  const std::string prefix = _currencyStr;
  Managers::UI().ShowPopupThen<Popup_MergeShopConfirm>(
      "MergeShopConfirm", [self, board, prefix, slider](Popup_MergeShopConfirm& confirm) {
        if (Box_MergeShop* box = self.Get()) confirm.Init(box, box->_model, box->_client, board, prefix, slider);
      });
}

// Grants the reward for count buys and ends in EarnComplete, which charges for them. The diamond
// branch returns early and leaves EarnComplete to the server callback, so nothing is charged for a
// refused request. _rewardValue has to be set before EarnComplete, because the reward popup shows
// it.
void Box_MergeShop::Purchase(int32_t count) {
  if (_isPurchasing) return;
  // Kept in a field because EarnComplete needs the count and may run later from a callback that
  // has no argument for it.
  _purchaseCount = count;
  const RewardKind kind = rewards::KindOf(Field(_itemData, 0));
  const std::string& id = Field(_itemData, 1);
  const CurrencyIndex currency = rewards::CurrencyOf(id);
  const std::string cause = Cause();
  GameManager& game = Managers::Game();
  engine::Handle<Box_MergeShop> self(this);
  // The flag is lowered before completion so that the cell accepts purchases again once it has
  // been redrawn. If the cell is gone by then, the callback does nothing.
  auto done = [self] {
    if (Box_MergeShop* box = self.Get()) {
      box->_isPurchasing = false;
      box->EarnComplete();
    }
  };
  // A refusal just reopens the cell: the price, the buys left and the reward display stay
  // untouched.
  auto refused = [self] {
    if (Box_MergeShop* box = self.Get()) box->_isPurchasing = false;
  };
  if (kind == RewardKind::Currency && currency == CurrencyIndex::Diamond) {
    _rewardValue = engine::text::FormatInt(_itemQty);
    if (_isEvent) {
      const std::string json = RecordRowsToJson(Managers::MergeEvent().GetUpdateDumpData(_eventCode, _model.Index, count));
      // The result of EarnDiamond becomes the pending flag, which keeps OnTryPurchase and Purchase
      // closed until done or refused lowers it. If the call returns false, the cell stays open for
      // another try.
      _isPurchasing = game.EarnDiamond({.type = "EventMergeShop_Diamond",
                                        .subId = _model.Index,
                                        .value = static_cast<double>(_itemQty),
                                        .cause = cause,
                                        .dump = ServerManager::CreateDump("EventMergeData", json),
                                        .done = done,
                                        .isEffect = true,
                                        .refused = refused});
    } else {
      // The rows are held by shared pointers, so copying the list alone would still point at the
      // live rows. The trip through JSON makes separate rows: the server receives the lowered
      // BuyCount while the live record waits for EarnComplete.
      RecordList<Json_Client_MergeShop> copy =
          ParseRecordRows<Json_Client_MergeShop>(RecordRowsToJson(Managers::Data().Client_MergeShopList));
      for (const auto& row : copy)
        if (row && row->Index == _model.Index) row->BuyCount -= 1;
      _isPurchasing = game.EarnDiamond({.type = "MergeShop_Diamond",
                                        .subId = 1,
                                        .value = static_cast<double>(_itemQty),
                                        .cause = "MergeShop",
                                        .dump = ServerManager::CreateDump("MergeShop", RecordRowsToJson(copy)),
                                        .done = done,
                                        .isEffect = true,
                                        .refused = refused});
    }
    return;
  }
  if (kind == RewardKind::Currency && currency == CurrencyIndex::Coin) {
    // Quantity is minutes of cookware income: 30 minutes bought twice pays 60 times the income per
    // minute.
    const engine::BigNumber amount = Managers::Cookware().GetCookwarePricePerMin() * engine::BigNumber(_itemQty * count);
    game.GainMoney(MoneyType::Coin, amount, cause, nullptr, false, false, false);
    _rewardValue = TranslateHandler::ConvertValue(amount);
  } else if (kind == RewardKind::Currency) {
    // Quantity and count multiply, both in the grant and in the text shown: 5 pieces bought 3
    // times give 15.
    _rewardValue = engine::text::FormatInt(_itemQty * count);
    game.GainPlayerItem(engine::text::ParseInt32(id).value_or(0), cause, engine::BigNumber(_itemQty * count));
  } else if (kind == RewardKind::Furniture) {
    _rewardValue = engine::text::FormatInt(_itemQty);
    game.UpdateFurnitureQty(id, _itemQty, cause, true, false);
  } else if (kind == RewardKind::Customize) {
    _rewardValue = engine::text::FormatInt(_itemQty);
    game.GainCustomize(id, cause);
  } else if (kind == RewardKind::RemodelingDeco) {
    _rewardValue = engine::text::FormatInt(_itemQty);
    game.GainRemodelingDeco(std::string_view(id));
    if (ServerManager* server = Managers::Server()) server->OnLog("RemodelingDeco", cause, id, false);
    // Completes here rather than at the end of the method, so the charge comes before the mission
    // report; the return below prevents a second charge.
    EarnComplete();
    int32_t owned = 0;
    // Counts owned remodeling pieces whose price is above 0, so free ones do not advance the
    // mission. The price is text, and strtod reads text without a leading number as 0. The report
    // carries the whole count, not just the new piece.
    for (const auto& record : Managers::Data().Client_RemodelingList)
      if (record && record->Owned &&
          std::strtod(DataFinder::Remodeling().FindModelRemodelingBy(record->Index).Price.c_str(), nullptr) > 0)
        ++owned;
    Managers::Mission().ReceiveReportAccumulation("Get_RemodelingDeco", owned, false);
    return;
  } else {
    // An unknown reward kind ends before EarnComplete, so nothing is granted and nothing is
    // charged.
    return;
  }
  EarnComplete();
}

// Charges the whole purchase: a price of 30 and a count of 3 make 90. It relies on _purchaseCount
// and _rewardValue as Purchase set them, and runs after the reward has been granted or accepted.
void Box_MergeShop::EarnComplete() {
  const int32_t total = _itemPrice * _purchaseCount;
  if (_isEvent) {
    Managers::MergeEvent().UseToken(_eventCode, total, Cause());
    engine::Handle<Box_MergeShop> self(this);
    // Code, index and count are copied because the deferred step must book the purchase even if
    // the cell has been destroyed; just the redraw depends on the cell.
    const std::string code = _eventCode;
    const int32_t index = _model.Index, count = _purchaseCount;
    // Tokens are spent at once, but the purchase is booked after a delay of 2 frames. The redraw
    // waits in the same step, so it reads the record after booking.
    DeferredCallHelper::SkipFrame(
        [self, code, index, count] {
          Managers::MergeEvent().Purchase_MergeShop(code, index, count);
          if (Box_MergeShop* box = self.Get()) box->UpdateBox();
        },
        2);
    return;
  }
  Managers::Game().UseMoney(MoneyType::CoffeeBeans, engine::BigNumber(total), "Purchase_MergeShop");
  // The live record is lowered before the save and the redraw, since both read it.
  if (_client) _client->BuyCount -= _purchaseCount;
  Managers::Data().Save(StorableDataType::MergeShop, false);
  UpdateBox();
}

// Runs after payment, so the price colour and buys left come from the new balance and record. The
// shop popup is refreshed too, as a changed balance concerns more than this cell.
void Box_MergeShop::UpdateBox() {
  ShowReward(_rewardValue);
  UpdateIcon();
  UpdateText();
  if (Popup_MergeShop* shop = Popup_MergeShop::Current()) shop->UpdateBox();
}

void Box_MergeShop::ShowReward(const std::string& rewardValue) {
  // Uses the amount text prepared by Purchase instead of the raw quantity, so coins appear as the
  // amount gained and not as minutes. The callback owns its copy of the reward and needs nothing
  // from the cell.
  const RewardData reward{Field(_itemData, 0), Field(_itemData, 1), rewardValue};
  Managers::UI().ShowPopupThen<Popup_MailReward>(
      "MailReward", [reward](Popup_MailReward& mail) { mail.Init(std::vector<RewardData>{reward}); });
}

void Box_MergeShop::OnShowItemInfo() {
  TutorialManager& tutorial = Managers::Tutorial();
  // In the tutorial the picture answers when the touch key None is accepted; otherwise the tap is
  // ignored.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  const RewardKind kind = rewards::KindOf(Field(_itemData, 0));
  const std::string& id = Field(_itemData, 1);
  if (kind == RewardKind::Dia || kind == RewardKind::Currency || kind == RewardKind::Gift || kind == RewardKind::IAP)
    Managers::UI().ShowPopupWith("InvenInfo", std::string("Item"), id);
  else if (kind == RewardKind::Furniture)
    Managers::UI().ShowPopupWith("ItemInfo", std::string("Button_Furniture"), id);
  else if (kind == RewardKind::Customize)
    Managers::UI().ShowPopupWith("ItemInfo", std::string("Button_Custom"), id);
}

// Builds the cell with empty pictures and no offer; Init has to follow before it shows anything
// meaningful. The returned box belongs to the new object under parent.
Box_MergeShop* Box_MergeShop::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {300, 400});
  go->AddComponent<engine::ui::Image>()->sprite = "Merge_ShopCell";
  auto* box = go->AddComponent<Box_MergeShop>();
  // Pictures made here do not catch touches, so a badge or mark lying over a button does not take
  // its taps.
  auto image = [](engine::GameObject* p, const char* n, engine::Vector2 at, engine::Vector2 size, const char* sprite) {
    engine::GameObject* o = AddPanel(p, n, at, size);
    auto* i = o->AddComponent<engine::ui::Image>();
    i->sprite = sprite;
    i->raycastTarget = false;
    return i;
  };
  box->_icon = image(go, "Icon", {0, 76}, {150, 150}, "");
  // The picture is the cell's information button.
  box->_icon->raycastTarget = true;
  engine::Handle<Box_MergeShop> owner(box);
  box->_icon->gameObject()->AddComponent<engine::ui::Button>()->onClick.Add(go, [owner] {
    if (Box_MergeShop* b = owner.Get()) b->OnShowItemInfo();
  });
  box->_qtyTMP = AddLabel(go, "Txt_Qty", {0, -10}, {260, 50});
  box->_countTMP = AddLabel(go, "Txt_Count", {0, -70}, {260, 70});
  engine::Handle<Box_MergeShop> self(box);
  engine::ui::Button* buy = AddButton(go, "Btn_Purchase", {0, -160}, "Merge_Buy", [self] {
    if (Box_MergeShop* b = self.Get()) b->OnTryPurchase();
  });
  box->_purchaseBtn = buy->gameObject();
  box->_priceTMP = AddLabel(buy->gameObject(), "Txt_Price", {0, -55}, {240, 40});
  box->_sold = image(go, "Sold", {0, -160}, {200, 80}, "Merge_Sold")->gameObject();
  // The four badges share one position because an offer has one reward kind, and UpdateIcon shows
  // at most the badge for that kind.
  box->_categoryIcon_Gift = image(go, "Badge_Gift", {-110, 160}, {50, 50}, "Merge_Badge_Gift")->gameObject();
  box->_categoryIcon_Furniture = image(go, "Badge_Furniture", {-110, 160}, {50, 50}, "Merge_Badge_Furniture")->gameObject();
  box->_categoryIcon_Customize = image(go, "Badge_Customize", {-110, 160}, {50, 50}, "Merge_Badge_Customize")->gameObject();
  box->_categoryIcon_RemodelingDeco_FloorCookware =
      image(go, "Badge_RemodelingDeco", {-110, 160}, {50, 50}, "Merge_Badge_RemodelingDeco")->gameObject();
  box->_furnitureOwned = image(go, "Owned", {110, 160}, {50, 50}, "Merge_Owned")->gameObject();
  // The lock panel has the full 300 by 400 size of the cell and holds the level icon and label, so
  // one switch shows or hides them together. It starts hidden until Init decides.
  engine::GameObject* lock = AddPanel(go, "LockPanel", {0, 0}, {300, 400});
  auto* lockImage = lock->AddComponent<engine::ui::Image>();
  lockImage->sprite = "Merge_ShopLock";
  box->_lockPanel = lock;
  box->_levelIcon = image(lock, "Icon", {0, 40}, {90, 90}, "");
  box->_requireLvTMP = AddLabel(lock, "Txt_RequireLv", {0, -60}, {200, 60});
  lock->SetActive(false);
  return box;
}
