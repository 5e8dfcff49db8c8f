/*
 * Builds the shop's station-skin tab and takes its draws. Register publishes the component types
 * and a template whose buttons call back through handles. Both draw buttons end in Draw, which
 * checks the skin table and the scoop balance, opens the reveal, spends the scoops and then starts
 * the reveal for one or five boxes. _isDrawing is set at the spend and cleared by the reveal's
 * OnClosed, so draws cannot overlap. SelectCategory keeps the marked sub-tab and the visible panel
 * in step, using the map filled while the template is built.
 */
#include "shop/skin/ShopCookwareSkinPanel.h"

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/widgets/Category.h"
#include "data/DataManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/mentor/GameMentor.h"
#include "shop/popup/Popup_NotEnoughGoldScoop.h"
#include "shop/popup/Popup_Shop.h"
#include "shop/popup/ShopCategory.h"
#include "shop/popup/ShopSubTabs.h"
#include "shop/skin/CookwareSkinGachaBonusBar.h"
#include "shop/skin/Popup_CookwareSkinGacha.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Cookware_Skin.h"

// Counts rows of the skin table, whatever the player already owns, so a draw is refused for a
// short table and not for a full collection.
std::size_t ShopCookwareSkinPanel::DrawableSkins() {
  std::size_t n = 0;
  for (const auto& row : Managers::Data().Model_CookwareSkinList)
    if (!Json_Client_Cookware_Skin::IsDefaultSkinCode(row.CodeName)) ++n;
  return n;
}

void ShopCookwareSkinPanel::Awake() { popup_layout::RefreshLabels(gameObject()); }

// The stored name starts empty, so the first selection gets past the equality check. A name
// missing from the map still becomes the current one: no sub-tab is marked, and a name that is
// neither "Special" nor "Nomal" hides both panels.
void ShopCookwareSkinPanel::SelectCategory(const std::string& categoryName) {
  if (categoryName == _curCategoryName) return;
  if (_curCategory) _curCategory->Deseleted();
  auto it = _categoryDic.find(categoryName);
  _curCategory = it == _categoryDic.end() ? nullptr : it->second;
  if (_curCategory) _curCategory->Selected();
  _curCategoryName = categoryName;
  if (_specialPanel) _specialPanel->SetActive(categoryName == "Special");
  if (_nomalPanel) _nomalPanel->SetActive(categoryName == "Nomal");
}

// The sound belongs to the tap; code that selects a sub-tab through SelectCategory itself stays
// silent.
void ShopCookwareSkinPanel::OnSeletedCategory(const std::string& categoryName) {
  PlayButtonSound();
  SelectCategory(categoryName);
}

void ShopCookwareSkinPanel::DrawOne() { Draw(1); }

void ShopCookwareSkinPanel::DrawFive() { Draw(5); }

void ShopCookwareSkinPanel::Draw(int count) {
  if (_isDrawing) return;
  // With four drawable skins a single draw passes (4 < 1 is false) and a five-draw stops here (4 <
  // 5), while the balance is still untouched.
  if (DrawableSkins() < static_cast<std::size_t>(count)) {
    engine::Debug::LogWarning("[Shop] Not enough station skins to draw " + std::to_string(count));
    return;
  }
  GameManager& game = Managers::Game();
  UIManager& ui = Managers::UI();
  if (!game.CheckMoney(MoneyType::GoldScoop, engine::BigNumber(count), false)) {
    // The shortage popup gets the size of the draw and not the missing part: a five-draw with 3
    // scoops passes 5, not 2.
    if (auto* shortage = ui.ShowPopup<Popup_NotEnoughGoldScoop>("NotEnoughGoldScoop")) shortage->Init(count);
    return;
  }
  // The popup is opened before the scoops are spent, so if it cannot be shown the draw ends
  // without a charge.
  auto* reveal = ui.ShowPopup<Popup_CookwareSkinGacha>("CookwareSkinGacha");
  if (!reveal) return;
  game.UseMoney(MoneyType::GoldScoop, engine::BigNumber(count), "Gacha_CookwareSkin");
  _isDrawing = true;
  // The reveal may close after this tab has been destroyed. The handle then gives null and the
  // callback does nothing, where a captured this would dangle.
  engine::Handle<ShopCookwareSkinPanel> self(this);
  reveal->OnClosed = [self] {
    if (ShopCookwareSkinPanel* panel = self.Get()) panel->_isDrawing = false;
  };
  // OnClosed is already set at this point, so a close at any moment after the start can release
  // the draw guard.
  if (count == 1) reveal->StartDrawOne();
  else reveal->StartDrawFive();
}

void ShopCookwareSkinPanel::ShowDrawProbabilityPopup() {
  PlayButtonSound();
  Managers::UI().ShowPopup("CookwareSkinDrawProbability");
}

void ShopCookwareSkinPanel::GoToCookwareSkinPopup() {
  if (_isGoTo) return;
  _isGoTo = true;
  PlayButtonSound();
  UIManager& ui = Managers::UI();
  // The mentoring step is queued before Hide is called, so it is already waiting when the shop
  // closes. The mentor is looked up when the step runs, not now.
  ui.HidePopupEventQueue.push_back([] {
    if (GameMentor* mentor = Managers::Game().Mentor.Get()) mentor->StartMentoring("CookwareSkinChangePopup");
  });
  if (auto* popup = ui.PopupInstance<Popup_Shop>("Popup_Shop")) popup->Hide();
}

void ShopCookwareSkinPanel::Register() {
  using engine::ComponentRegistry;
  using namespace popup_layout;
  ComponentRegistry::Register<ShopCookwareSkinPanel>("ShopCookwareSkinPanel");
  ComponentRegistry::Register<CookwareSkinGachaBonusBar>("CookwareSkinGachaBonusBar");
  // Makes SelectCategory callable by name, which opens the tab at a given sub-tab without the tap
  // sound.
  ComponentRegistry::RegisterOperation<ShopCookwareSkinPanel, const std::string&>("SelectCategory",
                                                                                 &ShopCookwareSkinPanel::SelectCategory);
  // The reveal is registered together with the tab that opens it, so one call to Register covers
  // both.
  Popup_CookwareSkinGacha::Register();
  engine::Engine::Get().templates.Register(kTemplatePath, [] {
    auto root = engine::GameObject::CreateDetached(kObjectName);
    engine::GameObject* r = root.get();
    r->AddComponent<engine::ui::RectTransform>()->sizeDelta = {1080, 1500};
    auto* panel = r->AddComponent<ShopCookwareSkinPanel>();
    engine::Handle<engine::GameObject> owner(r);
    // Each button keeps a handle to the root object and looks the panel up at the tap; once the
    // root is gone a tap does nothing.
    const auto on = [owner](void (ShopCookwareSkinPanel::*op)()) {
      return [owner, op] {
        if (owner)
          if (auto* p = owner->GetComponent<ShopCookwareSkinPanel>()) (p->*op)();
      };
    };
    engine::GameObject* tabs = AddPanel(r, "CategoryTap", {0, 620}, {1080, 100});
    // These names become the keys of _categoryDic and must match the strings SelectCategory
    // compares, or a tap would hide both panels.
    shop_tabs::AddSubTabs(tabs, {"Nomal", "Special"}, "Shop_SkinDraw_", false,
                          r, &ShopCookwareSkinPanel::OnSeletedCategory, panel->_categoryDic);
    engine::GameObject* nomal = AddPanel(r, "Panel_Nomal", {0, 0}, {1080, 1100});
    panel->_nomalPanel = nomal;
    auto* machine = AddPanel(nomal, "Img_Machine", {0, 200}, {600, 600})->AddComponent<engine::ui::Image>();
    machine->sprite = "SkinDraw_Machine";
    machine->raycastTarget = false;
    AddCodeLabel(nomal, "Txt_Info", {0, -140}, {1000, 80}, "Shop_SkinDraw_Info");
    AddButton(nomal, "Btn_DrawOne", {-220, -260}, "Shop_SkinDraw_One", on(&ShopCookwareSkinPanel::DrawOne));
    AddButton(nomal, "Btn_DrawFive", {220, -260}, "Shop_SkinDraw_Five", on(&ShopCookwareSkinPanel::DrawFive));
    AddButton(nomal, "Btn_Probability", {-380, 450}, "Shop_SkinDraw_Probability",
              on(&ShopCookwareSkinPanel::ShowDrawProbabilityPopup));
    AddButton(nomal, "Btn_GoToSkin", {380, 450}, "Shop_SkinDraw_GoTo", on(&ShopCookwareSkinPanel::GoToCookwareSkinPopup));
    engine::GameObject* barObject = AddPanel(nomal, "BonusBar", {0, -420}, {800, 60});
    barObject->AddComponent<engine::ui::Image>()->sprite = "SkinDraw_Bar";
    auto* bar = barObject->AddComponent<CookwareSkinGachaBonusBar>();
    bar->_fill = AddPanel(barObject, "Img_Fill", {0, 0}, {800, 60})->AddComponent<engine::ui::Image>();
    bar->_fill->sprite = "SkinDraw_BarFill";
    bar->_fillTMP = AddLabel(barObject, "Txt_Fill", {0, 0}, {400, 60});
    engine::Handle<engine::GameObject> barOwner(barObject);
    AddButton(barObject, "Btn_Reward", {480, 0}, "Shop_SkinDraw_Bonus", [barOwner] {
      if (barOwner)
        if (auto* b = barOwner->GetComponent<CookwareSkinGachaBonusBar>()) b->GainReward();
    });
    panel->_bonusBar = bar;
    panel->_specialPanel = AddPanel(r, "Panel_Special", {0, 0}, {1080, 1100});
    AddCodeLabel(panel->_specialPanel, "Txt_Info", {0, 0}, {1000, 80}, "Shop_SkinDraw_SpecialInfo");
    // Both panels start hidden, and the tab shows neither until SelectCategory is called with one
    // of the two names.
    nomal->SetActive(false);
    panel->_specialPanel->SetActive(false);
    return root;
  });
}
