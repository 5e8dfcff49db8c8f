#include "shop/packages/EventPackages.h"

#include <fmt/format.h>

#include <utility>

#include "core/rewards/RewardIcon.h"
#include "core/rewards/RewardList.h"
#include "core/DeferredCallHelper.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/rewards/OwedGrants.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "core/utils/StringUtility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/scene/SceneFile.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "core/ObserverManager.h"
#include "data/handlers/EventDataHandler.h"
#include "events/TokenEventManager.h"
#include "events/popups/halloween/Popup_EventPlay_Halloween25.h"
#include "events/popups/token/Popup_TokenEvent.h"
#include "events/popups/token/Popup_TokenEventShop.h"
#include "server/AdvertisingManager.h"
#include "server/IAPManager.h"
#include "shop/packages/PackageRewards.h"
#include "shop/packages/Popup_IAPPurchase.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_EventPackage.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "state/records/Json_Client_TokenEvent.h"

namespace {

// The cells' places by the number of rewards.
constexpr engine::Vector2 kPlaces[3][3] = {{{0, 0}}, {{-60, 0}, {60, 0}}, {{0, 60}, {-60, -60}, {60, -60}}};

void OpenContents(const PackageTableRow& model, bool isEvent, std::function<void()> complete) {
  Managers::UI().ShowPopupThen<engine::GameObject>("IAPPurchase", [model, isEvent, complete](engine::GameObject& go) {
    auto* popup = go.GetComponent<Popup_IAPPurchase>();
    if (!popup) {
      SendPopupInit(&go, model, complete);
      return;
    }
    if (isEvent) popup->InitEvent(model, complete);
    else popup->Init(model, complete);
  });
}

void HideContents() {
  if (Managers::UI().IsPopupVisible("IAPPurchase")) Managers::UI().HidePopup("IAPPurchase");
}

}  // namespace

// ---- shared

std::string EventPackageBoxBase::CountText(int32_t resetType, int32_t left, int32_t limit) {
  std::string line;
  if (resetType == 1) line = TranslateHandler::ReadText("DayBuyLimit");
  else if (resetType == 2) line = TranslateHandler::ReadText("WeekBuyLimit");
  else if (resetType == 0) line = TranslateHandler::ReadText("Buy_Count");
  Murkhollow::Utils::StringUtility::ReplaceAll(line, "{n}", std::to_string(limit));
  return line + "\n" + fmt::format("{0}/{1}", left, limit);
}

void EventPackageBoxBase::SetSold(bool sold) {
  if (_sold) _sold->SetActive(sold);
  if (_purchaseBtn) _purchaseBtn->SetActive(!sold);
}

void EventPackageBoxBase::SetRewardItem(const std::string& rewardText, bool tokenBox) {
  _rewardDataList = rewards::ParseFlat(rewardText);
  if (_rewardDataList.empty()) return;
  const std::size_t n = std::min<std::size_t>(_rewardDataList.size(), kCells);
  for (std::size_t i = 0; i < n; ++i) {
    const RewardData& r = _rewardDataList[i];
    if (_rewardValueList[i]) _rewardValueList[i]->SetText(r.rewardValue);
    if (r.kind == RewardKind::Currency) {
      const auto row = rewards::InventoryRow(r.rewardId);
      std::string code = row ? row->CodeName : std::string();
      code = rewards::InventoryIcon(code);
      const bool scaled = row && row->type >= 0 && row->type <= 3;
      package_rewards::ApplyIcon(_rewardImgList[i], code, row && row->type == 0 ? 0.8f : 0.6f, scaled);
    } else if (r.kind == RewardKind::Furniture) {
      const auto row = DataFinder::Furniture().FindServerFurnitureBy(r.rewardId);
      package_rewards::ApplyIcon(_rewardImgList[i], row ? row->CodeName : std::string(), 0.4f, true);
    } else if (r.kind == RewardKind::TokenEvent) {
      std::string code = r.rewardId;
      if (tokenBox) Murkhollow::Utils::StringUtility::ReplaceAll(code, "Event", "EventCurrency");
      package_rewards::ApplyIcon(_rewardImgList[i], code, 0.8f, true);
    } else if (r.kind == RewardKind::Profile && tokenBox) {
      package_rewards::ApplyIcon(_rewardImgList[i], r.rewardId, 0.5f, true);
    }
  }
  for (engine::GameObject* cell : _rewardItemList) cell->SetActive(false);
  for (std::size_t i = 0; i < n; ++i) {
    package_rewards::Place(_rewardItemList[i], kPlaces[n - 1][i].x, kPlaces[n - 1][i].y);
    _rewardItemList[i]->SetActive(true);
  }
}

template <class T>
T* EventPackageBoxBase::Make(engine::GameObject* parent, std::string name, void (T::*onPress)()) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {320, 440});
  auto* background = go->AddComponent<engine::ui::Image>();
  background->sprite = "Shop_Box_ItemPackage";
  auto* box = go->AddComponent<T>();
  box->_panelImage = background;
  box->_titleTMP = AddLabel(go, "Txt_Title", {0, 185}, {300, 50});
  box->_buyCountTMP = AddLabel(go, "Txt_BuyCount", {0, 130}, {300, 70});
  engine::GameObject* rewards = AddPanel(go, "Rewards", {0, -10}, {300, 220});
  for (int i = 0; i < kCells; ++i) {
    engine::GameObject* cell = AddPanel(rewards, "Reward_" + std::to_string(i), {0, 0}, {110, 110});
    box->_rewardItemList.push_back(cell);
    box->_rewardImgList.push_back(AddPanel(cell, "Img_Icon", {0, 10}, {90, 90})->AddComponent<engine::ui::Image>());
    box->_rewardValueList.push_back(AddLabel(cell, "Txt_Value", {0, -40}, {110, 36}));
  }
  engine::Handle<T> self(box);
  engine::ui::Button* buy = AddButton(go, "Btn_Purchase", {0, -175}, "", [self, onPress] {
    if (T* b = self.Get()) (b->*onPress)();
  });
  box->_purchaseBtn = buy->gameObject();
  box->_priceTMP = buy->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
  engine::GameObject* sold = AddPanel(go, "Sold", {0, -175}, {260, 80});
  sold->AddComponent<engine::ui::Image>()->sprite = "Shop_SoldOut";
  sold->SetActive(false);
  box->_sold = sold;
  return box;
}

// ---- shop package box

void Box_EventPackage::SetPackageCode(const std::string& code, int32_t idx) {
  _packageCode = code;
  _isFree = IAPManager::GetProductId(idx).empty();
}

void Box_EventPackage::Init() {
  _model = DataFinder::Shop().FindModelShopPackageBy(std::string_view(_packageCode));
  _client = DataFinder::Shop().FindClientShopPackageBy(_model.Index);
  _isFree = IAPManager::GetProductId(_model.Index).empty();
  if (_titleTMP) _titleTMP->SetText(TranslateHandler::ReadText(_model.CodeName));
  SetCount();
  CheckSold();
  SetRewardItem(_model.Reward, false);
  if (_priceTMP)
    _priceTMP->SetText(_isFree ? TranslateHandler::ReadText("Button_Free")
                               : IAPManager::GetPackageLabel(IAPManager::GetProductId(_model.Index)));
  Managers::Font().InitFontsInPopup(transform(), "");
}

int32_t Box_EventPackage::Left() const { return _client ? _client->Buy : 0; }

void Box_EventPackage::SetCount() {
  if (_buyCountTMP) _buyCountTMP->SetText(CountText(_model.ResetType, Left(), _model.BuyLimit));
}

void Box_EventPackage::CheckSold() { SetSold(Left() <= 0); }

void Box_EventPackage::PurchasePackage() {
  if (_isFree) return;
  engine::Handle<Box_EventPackage> self(this);
  OpenContents(_model, false, [self] {
    if (Box_EventPackage* b = self.Get()) b->PurchaseComplete();
  });
}

void Box_EventPackage::PurchaseComplete() {
  // The grant has already taken one from the shop package record.
  Init();
  HideContents();
}

// ---- event package box

void Box_TokenEventPackage::SetPackageCode(const std::string& code, int32_t idx) {
  _packageCode = code;
  _isFree = IAPManager::GetEventProductId(idx).empty();
}

void Box_TokenEventPackage::Init() {
  _model = DataFinder::Shop().FindModelEventPackageBy(std::string_view(_packageCode));
  _client = DataFinder::Shop().FindClientEventPackageBy(_model.Index);
  if (_titleTMP) _titleTMP->SetText(TranslateHandler::ReadText(_model.CodeName));
  SetCount();
  CheckSold();
  SetRewardItem(_model.Reward, true);
  if (_priceTMP)
    _priceTMP->SetText(_isFree ? TranslateHandler::ReadText("Button_Free")
                               : IAPManager::GetPackageLabel(IAPManager::GetEventProductId(_model.Index)));
  Managers::Font().InitFontsInPopup(transform(), "");
}

int32_t Box_TokenEventPackage::Left() const { return _client ? _client->Buy : 0; }

void Box_TokenEventPackage::SetCount() {
  if (_buyCountTMP) _buyCountTMP->SetText(CountText(_model.ResetType, Left(), _model.BuyLimit));
}

void Box_TokenEventPackage::CheckSold() { SetSold(Left() <= 0); }

void Box_TokenEventPackage::PurchasePackage() {
  if (_isFree) return;
  engine::Handle<Box_TokenEventPackage> self(this);
  OpenContents(_model, true, [self] {
    if (Box_TokenEventPackage* b = self.Get()) b->PurchaseComplete();
  });
}

void Box_TokenEventPackage::PurchaseComplete() {
  // The checked purchase has already taken one from the event package record.
  Init();
  HideContents();
}

// ---- cat-jelly advert box

void Box_EventPackageAD::Init() {
  _model = DataFinder::Shop().FindModelShopPackageBy(std::string_view(_packageCode));
  const Json_Client_Player* player = Managers::Data().PlayerData();
  const int32_t left = player ? player->EventRelease_ADCount : 0;
  if (_titleTMP) _titleTMP->SetText(TranslateHandler::ReadText(_model.CodeName));
  std::string line = TranslateHandler::ReadText("DayBuyLimit");
  Murkhollow::Utils::StringUtility::ReplaceAll(line, "{n}", std::to_string(_model.BuyLimit));
  if (_buyCountTMP) _buyCountTMP->SetText(line + "\n" + fmt::format("{0}/{1}", left, _model.BuyLimit));
  SetSold(left <= 0);
  SetRewardItem(_model.Reward, false);
  if (_priceTMP) _priceTMP->SetText(TranslateHandler::ReadText("Button_WatchAD"));
  Managers::Font().InitFontsInPopup(transform(), "");
}

void Box_EventPackageAD::ShowAds() {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player || player->EventRelease_ADCount < 1) return;
  // The day's advert is spent before it plays.
  player->EventRelease_ADCount -= 1;
  Managers::Data().Save(StorableDataType::Player, false);
  engine::Handle<Box_EventPackageAD> self(this);
  // Its cat jelly is owed from the advert's reward on.
  Managers::Ads().ShowAds(
      {owed_grants::MoneyGrant(kCatJellyGrant, MoneyType::CatJelly, engine::BigNumber(kCatJelly),
                               "ADReward_EventRelease")},
      [self] {
        if (Box_EventPackageAD* b = self.Get()) b->CompleteAD();
      },
      "CatJelly", engine::BigNumber(kCatJelly), this);
}

void Box_EventPackageAD::CompleteAD() {
  engine::Handle<Box_EventPackageAD> self(this);
  DeferredCallHelper::DelayCallBack(
      0.55f,
      [self] {
        if (!Managers::Instance()) return;
        owed_grants::Pay(kCatJellyGrant, self ? self->gameObject() : nullptr, true);
        std::vector<RewardData> list{{"Currency", "107", std::to_string(kCatJelly)}};
        Managers::UI().ShowPopupWith("MailReward", list);
        if (Box_EventPackageAD* b = self.Get()) b->Init();
      },
      true);
}

// ---- token advert box

void Box_TokenEventPackageAD::Start() {
  UIManager& ui = Managers::UI();
  if (auto* token = ui.VisiblePopup<Popup_TokenEvent>("TokenEvent")) {
    _popupTokenEvent = token;
    _eventCode = token->EventCode();
  }
  if (auto* shop = ui.VisiblePopup<Popup_TokenEventShop>("TokenEventShop")) {
    _popupTokenEventShop = shop;
    _eventCode = shop->EventCode();
  }
  Init();
}

void Box_TokenEventPackageAD::Init() {
  const TokenEventData* event = Managers::TokenEvent().FindTokenEventBy(_eventCode);
  _client = event ? DataFinder::Event().FindClientTokenEventBy(event->TokenEventIndex) : nullptr;
  _settingReward = "TokenEvent/" + _eventCode + "/" + _settingRewardValue;
  if (_titleTMP) _titleTMP->SetText(TranslateHandler::ReadText(_eventCode + "_Package01"));
  UpdateText();
  SetRewardItem(_settingReward, true);
  // The advert box shows the token at its own size.
  if (!_rewardDataList.empty() && !_rewardImgList.empty()) {
    std::string icon = _eventCode;
    Murkhollow::Utils::StringUtility::ReplaceAll(icon, "Event", "EventCurrency");
    package_rewards::ApplyIcon(_rewardImgList[0], icon, 1.0f, false);
  }
  if (_priceTMP) _priceTMP->SetText(TranslateHandler::ReadText("Button_WatchAD"));
  Managers::Font().InitFontsInPopup(transform(), "");
}

void Box_TokenEventPackageAD::UpdateText() {
  const int32_t left = _client ? _client->ADCount : 0;
  std::string line = TranslateHandler::ReadText("DayBuyLimit");
  Murkhollow::Utils::StringUtility::ReplaceAll(line, "{n}", std::to_string(kDailyAdverts));
  if (_buyCountTMP) _buyCountTMP->SetText(line + "\n" + fmt::format("{0}/{1}", left, kDailyAdverts));
  SetSold(left <= 0);
}

void Box_TokenEventPackageAD::ShowAds() {
  if (!_client || _client->ADCount < 1) return;
  // The day's advert is spent only when it has been watched: with its tokens, owed from the
  // advert's reward on.
  engine::Handle<Box_TokenEventPackageAD> self(this);
  const double value = engine::text::ParseDouble(_settingRewardValue).value_or(0);
  Managers::Ads().ShowAds(
      {{kAdvertGrant, kAdvertKind, _eventCode, engine::BigNumber(value), "ADReward_" + _eventCode}},
      [self] {
        if (Box_TokenEventPackageAD* b = self.Get()) b->CompleteAD();
      },
      _eventCode, engine::BigNumber(1000), this);
}

void Box_TokenEventPackageAD::PayAdvert(const owed_grants::Grant& grant, engine::GameObject*, bool) {
  const TokenEventData* event = Managers::TokenEvent().FindTokenEventBy(grant.id);
  if (auto client = event ? DataFinder::Event().FindClientTokenEventBy(event->TokenEventIndex) : nullptr)
    client->ADCount -= 1;
  const double value = engine::text::ParseDouble(grant.amount.ToString()).value_or(0);
  Managers::TokenEvent().GainToken(grant.id, value, grant.cause, false);
}

void Box_TokenEventPackageAD::CompleteAD() {
  engine::Handle<Box_TokenEventPackageAD> self(this);
  DeferredCallHelper::DelayCallBack(
      0.55f,
      [self] {
        if (!Managers::Instance()) return;
        owed_grants::Pay(kAdvertGrant, nullptr, false);
        Box_TokenEventPackageAD* b = self.Get();
        if (!b) return;
        const double value = engine::text::ParseDouble(b->_settingRewardValue).value_or(0);
        std::vector<RewardData> list{{"TokenEvent", b->_eventCode, engine::text::FormatGeneral(value)}};
        Managers::UI().ShowPopupWith("MailReward", list);
        b->UpdateText();
        if (auto* token = dynamic_cast<Popup_TokenEvent*>(b->_popupTokenEvent.Get())) token->CheckNotice();
        if (auto* shop = dynamic_cast<Popup_TokenEventShop*>(b->_popupTokenEventShop.Get())) shop->CheckNotice();
        if (auto* door = Managers::UI().VisiblePopup<Popup_EventPlay_Halloween25>("EventPlay_Halloween25"))
          door->CheckShopNotice();
        Managers::Observer().eEventNotice.Invoke();
      },
      true);
}

void Box_TokenEventPackageAD::ShowItemInfo(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= _rewardDataList.size()) return;
  const RewardData reward = _rewardDataList[static_cast<std::size_t>(id)];
  const std::string kind = reward.kind == RewardKind::Currency ? "Item" : reward.rewardType;
  Managers::UI().ShowPopupWith("InvenInfo", kind, reward.rewardId);
}

// ---- popup and page

void Popup_TokenEventPackage::Init() {
  for (Box_EventPackage* box : _packageList)
    if (box) box->Init();
  // The advert box is drawn when the popup opens too.
  if (_boxAD) _boxAD->Init();
}

void Panel_TokenEventPackage::Init(const std::string& eventCode, const std::string& packageUI) {
  for (Box_TokenEventPackage* box : _packageList) {
    if (box && box->_panelImage) box->_panelImage->sprite = packageUI;
    if (box) box->Disable();
  }
  _modelList.clear();
  for (const auto& row : Managers::Data().Model_EventPackageList)
    if (!eventCode.empty() && row.CodeName.find(eventCode) != std::string::npos) _modelList.push_back(row);
  for (std::size_t i = 0; i < _modelList.size() && i < _packageList.size(); ++i) {
    Box_TokenEventPackage* box = _packageList[i];
    box->gameObject()->SetActive(true);
    box->SetPackageCode(_modelList[i].CodeName, _modelList[i].Index);
    box->Init();
  }
  if (_boxAD) {
    if (_boxAD->_panelImage) _boxAD->_panelImage->sprite = packageUI;
    _boxAD->_eventCode = eventCode;
    _boxAD->Init();
  }
}

void Popup_TokenEventPackage::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_TokenEventPackage>("Popup_TokenEventPackage");
  ComponentRegistry::Register<Panel_TokenEventPackage>("Panel_TokenEventPackage");
  ComponentRegistry::Register<Box_EventPackage>("Box_EventPackage");
  ComponentRegistry::Register<Box_TokenEventPackage>("Box_TokenEventPackage");
  ComponentRegistry::Register<Box_EventPackageAD>("Box_EventPackageAD");
  ComponentRegistry::Register<Box_TokenEventPackageAD>("Box_TokenEventPackageAD");
  ComponentRegistry::RegisterOperation<Panel_TokenEventPackage>("Init", &Panel_TokenEventPackage::InitPacked);
  PopupFacility::RegisterFactory("Popup_TokenEventPackage", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("TokenEventPackage", {1040, 700});
    auto* popup = layout.root->AddComponent<Popup_TokenEventPackage>();
    Box_EventPackage* box = EventPackageBoxBase::Make<Box_EventPackage>(layout.container, "Box_EventPackage",
                                                                       &Box_EventPackage::PurchasePackage);
    box->_packageCode = "EventRelease_Package01";
    package_rewards::Place(box->gameObject(), -200, -20);
    popup->_packageList.push_back(box);
    popup->_boxAD = EventPackageBoxBase::Make<Box_EventPackageAD>(layout.container, "Box_EventPackageAD",
                                                                  &Box_EventPackageAD::OnShowAD);
    popup->_boxAD->_packageCode = "EventRelease_ADPackage";
    package_rewards::Place(popup->_boxAD->gameObject(), 200, -20);
    AddButton(layout.container, "Btn_Close", {480, 320}, "Close", OnPopup(layout.root.get(), &Popup_TokenEventPackage::Hide));
    return std::move(layout.root);
  });
  engine::Engine::Get().templates.Register(Panel_TokenEventPackage::kTemplatePath, [] {
    auto root = engine::GameObject::CreateDetached("Panel_TokenEventPackage");
    root->AddComponent<engine::ui::RectTransform>()->sizeDelta = {1000, 900};
    auto* page = root->AddComponent<Panel_TokenEventPackage>();
    // Four package boxes and the advert box, three to a row.
    for (int i = 0; i < 4; ++i) {
      Box_TokenEventPackage* box = EventPackageBoxBase::Make<Box_TokenEventPackage>(
          root.get(), "Box_TokenEventPackage_" + std::to_string(i), &Box_TokenEventPackage::PurchasePackage);
      package_rewards::Place(box->gameObject(), -330.0f + 330 * static_cast<float>(i % 3), 230 - 460 * static_cast<float>(i / 3));
      page->_packageList.push_back(box);
    }
    page->_boxAD = EventPackageBoxBase::Make<Box_TokenEventPackageAD>(root.get(), "Box_TokenEventPackageAD",
                                                                      &Box_TokenEventPackageAD::OnShowAD);
    package_rewards::Place(page->_boxAD->gameObject(), 0, -230);
    return root;
  });
}
