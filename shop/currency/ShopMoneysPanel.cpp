/*
 * Builds the currency tab with its offer boxes and steers each purchase to the popup or store that
 * handles it. Register turns the two box tables into a template; at run time SelectCategory
 * switches between the bodies, and the box buttons call into their boxes. SelectedBox and
 * Complete_ViewAd_Moneys store the chosen box in _curBox before any popup opens, because the
 * popups receive no box of their own and read it from there.
 */
#include "shop/currency/ShopMoneysPanel.h"

#include <string_view>

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shop/currency/Box_Shop_Moneys.h"
#include "shop/currency/Popup_Purchase_Currency.h"
#include "shop/popup/ShopCategory.h"
#include "shop/popup/ShopSubTabs.h"
#include "state/GameManager.h"

// The labels of the tabs and buttons read their codes.
void ShopMoneysPanel::Awake() { popup_layout::RefreshLabels(gameObject()); }

// Choosing the current tab again or an unknown name returns before anything changes, so the shown
// body and the highlighted tab stay in step.
void ShopMoneysPanel::SelectCategory(const std::string& categoryName) {
  if (categoryName == _curCurrencyCategoryName) return;
  auto it = _categoryCurrencyDic.find(categoryName);
  if (it == _categoryCurrencyDic.end()) return;
  if (_seletedCategoryInCurrency) _seletedCategoryInCurrency->Deseleted();
  _seletedCategoryInCurrency = it->second;
  if (_seletedCategoryInCurrency) _seletedCategoryInCurrency->Selected();
  _curCurrencyCategoryName = categoryName;
  // All bodies are hidden first, so just the chosen one is left showing; the refund notice goes
  // with the Diamond body.
  for (engine::GameObject* body : {_panel_Diamond, _panel_Moneys, _refuntTMP})
    if (body) body->SetActive(false);
  if (categoryName == "Diamond") {
    if (_panel_Diamond) _panel_Diamond->SetActive(true);
    if (_refuntTMP) _refuntTMP->SetActive(true);
  } else if (_panel_Moneys) {
    _panel_Moneys->SetActive(true);
  }
  Refresh_ADCount();
}

// The handler for taps on the tabs: it adds the button sound, which a direct call to
// SelectCategory does not play.
void ShopMoneysPanel::OnSelectCategory(const std::string& categoryName) {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  SelectCategory(categoryName);
}

void ShopMoneysPanel::Refresh_ADCount() {
  for (Box_Shop_Moneys* box : _adBoxes)
    if (box) box->SetAD();
}

void ShopMoneysPanel::CheckNotice() {
  // A missing, null or sold-out box all count as having nothing to offer, so an incomplete
  // _adBoxes shows no dot and does not crash.
  const auto soldOut = [this](std::size_t i) { return i >= _adBoxes.size() || !_adBoxes[i] || !_adBoxes[i]->NoticeEnable(); };
  if (auto it = _categoryCurrencyDic.find("Diamond"); it != _categoryCurrencyDic.end() && it->second)
    it->second->SetNotice(!soldOut(0));
  // The Moneys tab covers two advert boxes and loses its dot only when both are used up. With the
  // coin box sold out and the furniture-coin box still open, the dot stays.
  if (auto it = _categoryCurrencyDic.find("Moneys"); it != _categoryCurrencyDic.end() && it->second)
    it->second->SetNotice(!(soldOut(1) && soldOut(2)));
}

void ShopMoneysPanel::SelectedBox(Box_Shop_Moneys* box) {
  if (!box) return;
  // Must be set before either path below, since the confirmation and the completion read the box
  // from here.
  _curBox = box;
  // A diamond package is bought through the store; its completion waits for the store's report.
  if (box->Currency == MoneyType::Diamond) {
    box->OnProcess();
    return;
  }
  // An unaffordable offer stops here, before the confirmation opens; the confirmation checks the
  // balance once more when its button is pressed.
  if (!Managers::Game().CheckMoney(MoneyType::Diamond, engine::BigNumber(box->Price), true)) return;
  PurchaseCurrency();
}

// The popup is filled in the callback, once it has been shown. The current box is read at that
// moment, and a panel destroyed in between leaves the popup unfilled.
void ShopMoneysPanel::PurchaseCurrency() {
  engine::Handle<ShopMoneysPanel> self(this);
  Managers::UI().ShowPopup("Purchase_Currency", [self] {
    ShopMoneysPanel* panel = self.Get();
    if (!panel) return;
    engine::GameObject* popup = Managers::UI().GetPopup("Purchase_Currency", false);
    if (auto* purchase = popup ? popup->GetComponent<Popup_Purchase_Currency>() : nullptr)
      purchase->Init(panel->_curBox.Get());
  });
}

// Passes nothing on: _curBox must already hold the box to be granted.
void ShopMoneysPanel::PurchaseComplete() { Managers::UI().ShowPopup("Shop_Complete_Moneys"); }

void ShopMoneysPanel::Complete_ViewAd_Moneys(Box_Shop_Moneys* box) {
  _curBox = box;
  PurchaseComplete();
}

namespace {

using namespace popup_layout;

// One row of the layout tables. The index becomes the box's money-slot index, ad decides which
// button is built, and a productId turns the box into a store purchase.
struct BoxSpec {
  const char* name;
  MoneyType currency;
  int32_t index;
  bool ad;
  const char* productId;
  engine::Vector2 position;
};

constexpr BoxSpec kDiamondBoxes[] = {
    {"Box_Diamond_1", MoneyType::Diamond, 1, false, "morvantle.cash.1", {-300, 150}},
    {"Box_Diamond_2", MoneyType::Diamond, 2, false, "morvantle.cash.2", {0, 150}},
    {"Box_Diamond_3", MoneyType::Diamond, 3, false, "morvantle.cash.3", {300, 150}},
    {"Box_Diamond_AD", MoneyType::Diamond, 4, true, "", {0, -250}},
};
// Slot numbers do not follow the order on screen: the coin advert stands first but uses slot 24.
// Boxes sit 260 apart and are 240 wide, which leaves a gap of 20.
constexpr BoxSpec kMoneyBoxes[] = {
    {"Box_Coin_AD", MoneyType::Coin, 24, true, "", {-390, 200}},
    {"Box_Coin_1", MoneyType::Coin, 21, false, "", {-130, 200}},
    {"Box_Coin_2", MoneyType::Coin, 22, false, "", {130, 200}},
    {"Box_Coin_3", MoneyType::Coin, 23, false, "", {390, 200}},
    {"Box_FishCoin_AD", MoneyType::FishCoin, 13, true, "", {-260, -250}},
    {"Box_FishCoin_1", MoneyType::FishCoin, 11, false, "", {0, -250}},
    {"Box_FishCoin_2", MoneyType::FishCoin, 12, false, "", {260, -250}},
};

const char* IconOf(MoneyType type) {
  switch (type) {
    case MoneyType::Diamond: return "Icon_Diamond";
    case MoneyType::FishCoin: return "Icon_FishCoin";
    default: return "Icon_Coin";
  }
}

// The currency, index and product are set while the template is built, before the box's Start runs
// Init on them.
Box_Shop_Moneys* MakeBox(engine::GameObject* parent, ShopMoneysPanel* panel, const BoxSpec& spec) {
  engine::GameObject* go = AddPanel(parent, spec.name, spec.position, {240, 380});
  go->AddComponent<engine::ui::Image>()->sprite = "Shop_Box_Currency";
  AddPanel(go, "Img_Icon", {0, 70}, {140, 140})->AddComponent<engine::ui::Image>()->sprite = IconOf(spec.currency);
  auto* box = go->AddComponent<Box_Shop_Moneys>();
  box->Currency = spec.currency;
  box->_index = spec.index;
  box->ProductID = spec.productId;
  box->InApp = !box->ProductID.empty();
  box->_moneysPanel = panel;
  box->_valueTMP = AddLabel(go, "Txt_Value", {0, 160}, {230, 50});
  // The button callbacks keep a handle, so a tap arriving after the box is destroyed does nothing.
  engine::Handle<Box_Shop_Moneys> self(box);
  if (spec.ad) {
    engine::ui::Button* ad = AddButton(go, "Btn_AD", {0, -120}, "Shop_WatchAD", [self] {
      if (Box_Shop_Moneys* b = self.Get()) b->ViewAD();
    });
    // IsAD tests this pointer, so setting it is what sends the box down the advert paths. Boxes
    // built in the other branch must leave it null.
    box->_btnAd = ad->gameObject();
    box->_adcountTMP = AddLabel(go, "Txt_ADCount", {0, -60}, {230, 40});
    box->_soldObj = AddPanel(go, "Sold", {0, -120}, {220, 80});
    box->_soldObj->AddComponent<engine::ui::Image>()->sprite = "Shop_SoldOut";
    box->_soldObj->SetActive(false);
    box->_notice = AddPanel(go, "Notice", {100, 170}, {40, 40});
    box->_notice->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
  } else {
    engine::ui::Button* buy = AddButton(go, "Btn_Buy", {0, -120}, "", [self] {
      Box_Shop_Moneys* b = self.Get();
      if (!b) return;
      // Store packages go straight to the store, while offers priced in diamonds go through the
      // box's OnSelected.
      if (b->InApp) b->OnProcess();
      else b->OnSelected();
    });
    box->_priceTMP = buy->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
  }
  return box;
}

}  // namespace

// Reads the same table the boxes are built from, so products and slots cannot drift apart. The
// result is the three packages with slots 1, 2 and 3; the advert box has no product and is left
// out.
std::vector<std::pair<std::string, int32_t>> ShopMoneysPanel::DiamondProducts() {
  std::vector<std::pair<std::string, int32_t>> out;
  for (const BoxSpec& spec : kDiamondBoxes)
    if (spec.productId[0] != '\0') out.emplace_back(spec.productId, spec.index);
  return out;
}

void ShopMoneysPanel::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ShopMoneysPanel>("ShopMoneysPanel");
  ComponentRegistry::Register<Box_Shop_Moneys>("Box_Shop_Moneys");
  ComponentRegistry::RegisterOperation<ShopMoneysPanel, const std::string&>("SelectCategory", &ShopMoneysPanel::SelectCategory);
  ComponentRegistry::RegisterOperation<ShopMoneysPanel>("Refresh_ADCount", &ShopMoneysPanel::Refresh_ADCount);
  engine::Engine::Get().templates.Register(kTemplatePath, [] {
    auto root = engine::GameObject::CreateDetached(kObjectName);
    engine::GameObject* r = root.get();
    r->AddComponent<engine::ui::RectTransform>()->sizeDelta = {1080, 1500};
    auto* panel = r->AddComponent<ShopMoneysPanel>();
    engine::GameObject* tabs = AddPanel(r, "CategoryTap", {0, 620}, {1080, 100});
    // The tab names double as the keys of _categoryCurrencyDic, and SelectCategory and CheckNotice
    // look them up as literals, so a renamed tab must be changed there too.
    shop_tabs::AddSubTabs(tabs, {"Diamond", "Moneys"}, "Shop_Currency_", true,
                          r, &ShopMoneysPanel::OnSelectCategory, panel->_categoryCurrencyDic);
    panel->_panel_Diamond = AddPanel(r, "Panel_Diamond", {0, 0}, {1080, 1100});
    panel->_panel_Moneys = AddPanel(r, "Panel_Moneys", {0, 0}, {1080, 1100});
    // Both bodies start hidden; the first SelectCategory call shows one.
    panel->_panel_Diamond->SetActive(false);
    panel->_panel_Moneys->SetActive(false);
    Box_Shop_Moneys* adDiamond = nullptr;
    Box_Shop_Moneys* adCoin = nullptr;
    Box_Shop_Moneys* adFishCoin = nullptr;
    for (const BoxSpec& spec : kDiamondBoxes) {
      Box_Shop_Moneys* box = MakeBox(panel->_panel_Diamond, panel, spec);
      if (spec.ad) adDiamond = box;
    }
    for (const BoxSpec& spec : kMoneyBoxes) {
      Box_Shop_Moneys* box = MakeBox(panel->_panel_Moneys, panel, spec);
      if (spec.ad) (spec.currency == MoneyType::Coin ? adCoin : adFishCoin) = box;
    }
    // The order is fixed: CheckNotice reads index 0 for the Diamond tab and indexes 1 and 2 for
    // the Moneys tab.
    panel->_adBoxes = {adDiamond, adCoin, adFishCoin};
    panel->_refuntTMP = AddCodeLabel(r, "Txt_Refund", {0, -600}, {1000, 80}, "Shop_RefundNotice")->gameObject();
    panel->_refuntTMP->SetActive(false);
    return root;
  });
}
