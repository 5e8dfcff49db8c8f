/*
 * Runs the shop popup from one table of tabs, which supplies the buttons, the panel templates and
 * the messages that start each panel. Enabling the popup raises a flag, and the next Update opens
 * the default tab. SelectCategory moves the highlight and records the name, then EnablePanel
 * creates or reuses that tab's panel and sends its calls. Panels stay alive across tab changes and
 * are destroyed when the popup is disabled. Hide closes behind a transition and ForcedHide at
 * once, both through CloseEffects.
 */
#include "shop/popup/Popup_Shop.h"

#include <any>
#include <memory>

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/utils/StringUtility.h"
#include "data/DataManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/FurnitureAbilityManager.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "server/IAPManager.h"
#include "shop/SalesmanManager.h"
#include "shop/popup/ShopCategory.h"
#include "shop/popup/ShopPanel.h"
#include "state/records/Json_Client_ShopCustomizeSlot.h"
#include "state/records/Json_Client_ShopPackage.h"

namespace {

// The free daily package and the costume shop's advert slot, whose states the red dots show.
constexpr int32_t kFreeDailyPackage = 2000;
constexpr int32_t kCostumeAdvertSlot = 1000;

}  // namespace

// Each row gives the tab name, the panel's object name, the handle member that keeps it, its
// template, a backdrop index and up to two messages with their arguments. Furniture, for example,
// gets CheckCategory without an argument, then SelectCategory with "Furniture". An index of -1
// keeps the backdrop of the tab shown before: SpecialPackage opened after Currency still shows
// "Shop_Pattern_Currency".
const std::array<Popup_Shop::Tab, 8>& Popup_Shop::Tabs() {
  static const std::array<Tab, 8> tabs = {{
      {"Furniture", "ShopFurnitureSetPanel", &Popup_Shop::_furnitureSetPanel,
       "Prefabs/UI/Popup/Shop/Panels/FurnitureSet Panel", 0, "CheckCategory", "", "SelectCategory", "Furniture"},
      {"Currency", "ShopMoneysPanel", &Popup_Shop::_moneysPanel, "Prefabs/UI/Popup/Shop/Panels/Moneys Panel", 2,
       "SelectCategory", "Moneys", "", ""},
      {"SpecialPackage", "ShopSpecialPackagePanel", &Popup_Shop::_specialPackagePanel,
       "Prefabs/UI/Popup/Shop/Panels/SpecialPackage Panel", -1, "Init", "", "", ""},
      {"Customize", "ShopCostumePanel", &Popup_Shop::_costumePanel, "Prefabs/UI/Popup/Shop/Panels/Costume Panel", 1,
       "CreateBox", "", "", ""},
      {"CookwareSkin", "ShopCookwareSkinPanel", &Popup_Shop::_cookwareSkinPanel,
       "Prefabs/UI/Popup/Shop/Panels/CookwareSkin Panel", 0, "SelectCategory", "Nomal", "", ""},
      {"NormalPackage", "ShopNomalPackagePanel", &Popup_Shop::_normalPackagePanel,
       "Prefabs/UI/Popup/Shop/Panels/NormalPackage Panel", -1, "SelectCategory", "Package", "", ""},
      {"Roullet", "ShopRoulletPanel", &Popup_Shop::_roulletPanel, "Prefabs/UI/Popup/Shop/Panels/Roullet Panel", 3,
       "Init", "", "", ""},
      {"SpecialSale", "ShopSpecialSalePanel", &Popup_Shop::_specialsalePanel,
       "Prefabs/UI/Popup/Shop/Panels/SpecialSale Panel", 4, "Init", "", "", ""},
  }};
  return tabs;
}

// Matches the exact spelling and returns null for an unknown name. The pointer leads into the
// static table, so it stays valid.
const Popup_Shop::Tab* Popup_Shop::FindTab(std::string_view name) {
  for (const Tab& tab : Tabs())
    if (tab.name == name) return &tab;
  return nullptr;
}

void Popup_Shop::OnEnable() {
  SystemPopup::OnEnable();
  _opening = true;
}

void Popup_Shop::Update() {
  // The flag is taken down before Open, so each enabling opens the shop once; OnDisable also
  // clears it, so a shop disabled before its first Update does not open.
  if (!_opening) return;
  _opening = false;
  Open();
}

void Popup_Shop::OnDisable() {
  _opening = false;
  Forget();
}

void Popup_Shop::Open() {
  if (AudioManager* audio = Managers::Audio()) audio->PlayBGM(Sound::Shop);
  SelectCategory(std::string(kDefaultTab));
  CheckCategoryNotice();
}

void Popup_Shop::Forget() {
  if (_seletedCategory) _seletedCategory->Deseleted();
  _seletedCategory = nullptr;
  // SelectCategory returns at once for the current name, so a name kept here would leave the next
  // opening without a panel.
  _curCategoryName.reset();
  IsScroll = false;
  for (auto& panel : _shopPanelList)
    if (ShopPanel* p = panel.Get()) engine::Destroy(p->gameObject());
  _shopPanelList.clear();
  // Empties each tab's handle through its member pointer, so that EnablePanel creates the panel
  // afresh next time.
  for (const Tab& tab : Tabs()) this->*tab.member = {};
}

void Popup_Shop::SelectCategory(std::string categoryName) {
  // A repeated tap on the open tab ends here, so its panel is not sent its starting calls again.
  if (_curCategoryName && *_curCategoryName == categoryName) return;
  // A blank name, and a name outside the tab table, show the default tab.
  const bool blank = Murkhollow::Utils::StringUtility::IsNullOrWhiteSpace(categoryName);
  if (blank || !FindTab(categoryName)) {
    if (!blank) engine::Debug::LogWarning("[Shop] Unknown tab : " + categoryName);
    categoryName = std::string(kDefaultTab);
  }
  if (_seletedCategory) _seletedCategory->Deseleted();
  _seletedCategory = nullptr;
  // A tab without a button in the dictionary still gets its panel, only no highlight.
  if (auto it = _categoryDic.find(categoryName); it != _categoryDic.end() && it->second) {
    _seletedCategory = it->second;
    _seletedCategory->Selected();
  }
  _curCategoryName = categoryName;
  EnablePanel();
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial) {
    tutorial.HideTouchGuide(false);
    Managers::UI().HideCameraUI();
  }
}

void Popup_Shop::OnSelectCategory(std::string categoryName) {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // During a tutorial a tap on a tab makes only the sound; code that calls SelectCategory directly
  // can still change the tab.
  if (Managers::Tutorial().IsTutorial) return;
  SelectCategory(std::move(categoryName));
}

void Popup_Shop::EnablePanel() {
  // The currency bar is switched back on for every tab first, because CookwareSkin hides it
  // further down.
  if (_currencyPanel) _currencyPanel->SetActive(true);
  // All panels made so far are disabled before one is enabled, so at most one of them shows.
  for (const auto& panel : _shopPanelList)
    if (ShopPanel* p = panel.Get()) p->Disable();
  const Tab* tab = _curCategoryName ? FindTab(*_curCategoryName) : nullptr;
  if (!tab) return;
  // A reference to the tab's own member, so the assignment below stores the new panel for later
  // visits.
  engine::Handle<ShopPanel>& made = this->*tab->member;
  ShopPanel* panel = made.Get();
  if (!panel) {
    engine::GameObject* obj = engine::Instantiate(tab->templatePath, _categoryPanel ? _categoryPanel : gameObject());
    if (!obj) {
      engine::Debug::LogWarning("[Shop] No panel template : " + std::string(tab->templatePath));
      return;
    }
    obj->SetName(std::string(tab->panel));
    panel = obj->GetComponent<ShopPanel>();
    // A template without a ShopPanel gets a plain one, so Enable and Disable work for it too.
    if (!panel) panel = obj->AddComponent<ShopPanel>();
    made = panel;
    _shopPanelList.emplace_back(panel);
  }
  if (tab->pattern >= 0 && _pattern) _pattern->sprite = _patternSprites[static_cast<std::size_t>(tab->pattern)];
  if (tab->name == "CookwareSkin" && _currencyPanel) _currencyPanel->SetActive(false);
  panel->Enable();
  engine::GameObject* obj = panel->gameObject();
  // Sends the operation by name to the panel object, so this class needs no knowledge of the
  // panel's type. An empty operation is skipped, and an argument travels as a std::string inside
  // std::any: CookwareSkin gets SelectCategory with "Nomal".
  const auto call = [obj](std::string_view op, std::string_view arg) {
    if (op.empty()) return;
    if (arg.empty()) obj->SendMessage(std::string(op));
    else obj->SendMessage(std::string(op), std::any(std::string(arg)));
  };
  call(tab->firstCall, tab->firstArg);
  call(tab->secondCall, tab->secondArg);
  // Runs last, so that labels the calls above have built under this popup are there when the fonts
  // are set.
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

// The package dot lights while the row's Buy equals 1, the costume dot while SlotAD is true. A
// missing row leaves its dot off.
void Popup_Shop::CheckCategoryNotice() {
  DataManager& data = Managers::Data();
  bool dailyPackage = false;
  for (const auto& row : data.Client_ShopPackageList)
    if (row && row->Index == kFreeDailyPackage) {
      dailyPackage = row->Buy == 1;
      break;
    }
  bool costumeAdvert = false;
  for (const auto& row : data.Client_ShopCustomizeSlotList)
    if (row && row->Index == kCostumeAdvertSlot) {
      costumeAdvert = row->SlotAD;
      break;
    }
  if (auto it = _categoryDic.find("NormalPackage"); it != _categoryDic.end() && it->second)
    it->second->SetNotice(dailyPackage);
  if (auto it = _categoryDic.find("Customize"); it != _categoryDic.end() && it->second)
    it->second->SetNotice(costumeAdvert);
}

void Popup_Shop::ShowPanel() {
  if (_shopMainPanel) _shopMainPanel->SetActive(true);
}

// Takes away the tabs and the panels, which sit under the main panel; the backdrop, currency bar
// and close button hang on the container and stay.
void Popup_Shop::HidePanel() {
  if (_shopMainPanel) _shopMainPanel->SetActive(false);
}

// True shows the tabs, the currency bar and the close button; false hides them.
void Popup_Shop::SetHideUI(bool isActive) {
  if (_categoryTap) _categoryTap->SetActive(isActive);
  if (_currencyPanel) _currencyPanel->SetActive(isActive);
  if (_hideBtn) _hideBtn->SetActive(isActive);
}

void Popup_Shop::SetHideUIByPass(bool isActive) {
  if (_hideBtn) _hideBtn->SetActive(isActive);
}

void Popup_Shop::Check_DevServer() {
  for (std::string_view name : {"NormalPackage", "SpecialPackage"})
    if (auto it = _categoryDic.find(name); it != _categoryDic.end() && it->second)
      it->second->gameObject()->SetActive(true);
}

// Points the player at the close button. Hide and ForcedHide remove the touch guide and the text
// again while a tutorial runs.
void Popup_Shop::ShowTutorialGuideHide() {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.ShowTouchGuide(_hideBtn, 1, 1, 0, 0, "", false, true, true, TouchGuideDir::Right);
  tutorial.ShowGuideTextWithTarget(_hideGuideTransform, 108, 0, 0);
}

void Popup_Shop::OnHide() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  const TutorialManager& tutorial = Managers::Tutorial();
  // During a tutorial the close button works only when the tutorial has the HidePopup key. Hide
  // itself does not check this.
  if (tutorial.IsTutorial && !tutorial.ContainsKey(TutorialKey::HidePopup)) return;
  Hide();
}

void Popup_Shop::CloseEffects() {
  if (AudioManager* audio = Managers::Audio()) audio->PlayBGM(Sound::Main);
  Managers::IAP().Apply_IAPProduct();
  Managers::Salesman().CheckVisitableSalesman();
}

void Popup_Shop::Hide() {
  // One close: a second tap while the transition plays changes nothing.
  if (_isHide) return;
  // Set here and not left to the later HidePopup call, because the popup stays on screen while the
  // transition plays.
  _isHide = true;
  CloseEffects();
  Managers::FurnitureAbility().Init();
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial) {
    tutorial.HideGuideText();
    tutorial.HideTouchGuide(false);
  }
  // The popup can be destroyed before the transition calls back, so the callback holds a handle
  // instead of this.
  engine::Handle<engine::GameObject> self(gameObject());
  Managers::UI().PlayTransition(
      TransitionType::Ink,
      [self] {
        if (!Managers::Instance()) return;
        // Closed meanwhile (a forced close): no second close, which would run a queued action.
        if (self && Managers::UI().IsPopupVisible("Shop")) Managers::UI().HidePopup("Shop");
        // The tutorial moves on even when the popup was closed meanwhile, since this step does not
        // depend on the handle.
        if (Managers::Tutorial().IsTutorial) Managers::Tutorial().NextTutorial(false);
      },
      InkSprite::Pattern_14);
}

// Closes without a transition, and so without the tutorial step that Hide takes in its callback.
void Popup_Shop::ForcedHide() {
  CloseEffects();
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial) {
    tutorial.HideGuideText();
    tutorial.HideTouchGuide(false);
  }
  SystemPopup::ForcedHide();
}

// Null for an unknown name and also for a tab not opened since the popup was enabled, as panels
// are made on first use.
ShopPanel* Popup_Shop::PanelOf(std::string_view tabName) const {
  const Tab* tab = FindTab(tabName);
  return tab ? (this->*tab->member).Get() : nullptr;
}

// Lists the panels still alive, in the order in which their tabs were first opened.
std::vector<ShopPanel*> Popup_Shop::ShopPanels() const {
  std::vector<ShopPanel*> panels;
  for (const auto& panel : _shopPanelList)
    if (ShopPanel* p = panel.Get()) panels.push_back(p);
  return panels;
}

void Popup_Shop::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_Shop>("Popup_Shop");
  ComponentRegistry::Register<ShopPanel>("ShopPanel");
  ComponentRegistry::RegisterOperation<Popup_Shop>("SelectCategory", &Popup_Shop::SelectCategory);
  ComponentRegistry::RegisterOperation<Popup_Shop>("OnSelectCategory", &Popup_Shop::OnSelectCategory);
  ComponentRegistry::RegisterOperation<Popup_Shop>("EnablePanel", &Popup_Shop::EnablePanel);
  ComponentRegistry::RegisterOperation<Popup_Shop>("CheckCategoryNotice", &Popup_Shop::CheckCategoryNotice);
  ComponentRegistry::RegisterOperation<Popup_Shop>("ShowPanel", &Popup_Shop::ShowPanel);
  ComponentRegistry::RegisterOperation<Popup_Shop>("HidePanel", &Popup_Shop::HidePanel);
  ComponentRegistry::RegisterOperation<Popup_Shop>("SetHideUI", &Popup_Shop::SetHideUI);
  ComponentRegistry::RegisterOperation<Popup_Shop>("SetHideUIByPass", &Popup_Shop::SetHideUIByPass);
  ComponentRegistry::RegisterOperation<Popup_Shop>("ShowTutorialGuideHide", &Popup_Shop::ShowTutorialGuideHide);
  PopupFacility::RegisterFactory("Popup_Shop", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Shop", {1080, 1920});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_Shop>();
    engine::GameObject* c = layout.container;
    popup->_pattern = AddPanel(c, "Img_Pattern", {0, 0}, {1080, 1920})->AddComponent<engine::ui::Image>();
    // The order must match the backdrop indices in Tabs: Currency has index 2 and so takes the
    // third sprite.
    popup->_patternSprites = {"Shop_Pattern_Furniture", "Shop_Pattern_Customize", "Shop_Pattern_Currency",
                              "Shop_Pattern_Roullet", "Shop_Pattern_SpecialSale"};
    popup->AnimateIcons = {"Icon_Animated_01", "Icon_Animated_02"};
    popup->_currencyPanel = AddPanel(c, "Currency", {0, 880}, {1080, 120});
    popup->_shopMainPanel = AddPanel(c, "Main", {0, 0}, {1080, 1700});
    popup->_categoryPanel = AddPanel(popup->_shopMainPanel, "Panels", {0, 80}, {1080, 1500});
    popup->_categoryTap = AddPanel(popup->_shopMainPanel, "Tabs", {0, -760}, {1080, 160});
    engine::Handle<engine::GameObject> owner(root);
    // Eight buttons 135 apart run from -472 to -472 + 7 * 135 = 473, which centres the row.
    float x = -472;
    for (const Tab& tab : Tabs()) {
      const std::string name(tab.name);
      // The lambda copies the handle and the name, because a tap comes long after this loop's
      // locals are gone. It goes through OnSelectCategory, so the tutorial lock applies.
      engine::ui::Button* button = AddButton(popup->_categoryTap, "Tab_" + name, {x, 0}, "Shop_Tab_" + name, [owner, name] {
        if (!owner) return;
        if (auto* shop = owner->GetComponent<Popup_Shop>()) shop->OnSelectCategory(name);
      });
      x += 135;
      engine::GameObject* go = button->gameObject();
      auto* category = go->AddComponent<ShopCategory>();
      category->isMain = true;
      category->_buttonImage = go->GetComponent<engine::ui::Image>();
      category->_SelectedPanel = AddPanel(go, "Selected", {0, 0}, {130, 150});
      category->_DeselectedPanel = AddPanel(go, "Deselected", {0, 0}, {130, 150});
      // Buttons start in the deselected state with the dot off; SelectCategory and
      // CheckCategoryNotice change that once the shop opens.
      category->_SelectedPanel->SetActive(false);
      category->_noticeDot = AddPanel(go, "Notice", {50, 60}, {40, 40});
      category->_noticeDot->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
      category->_noticeDot->SetActive(false);
      // The key is the table's tab name, which SelectCategory and CheckCategoryNotice look up.
      popup->_categoryDic[name] = category;
    }
    popup->_hideBtn = AddButton(c, "Btn_Close", {460, 880}, "Close", OnPopup(root, &Popup_Shop::OnHide))->gameObject();
    popup->_hideGuideTransform = AddPanel(c, "GuideText_Close", {300, 700}, {10, 10});
    return std::move(layout.root);
  });
}
