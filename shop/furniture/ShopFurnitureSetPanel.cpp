/*
 * Builds the shop's furniture tab and switches between its sub-tabs. Register stores a builder
 * that lays out the tab buttons, the empty lists and the boxes below them; SelectCategory then
 * shows one list and fills it from the shop tables. A box list that is not empty counts as built,
 * so the fill methods make no second set of boxes. Each fill makes its boxes, gives them their
 * data and calls LayOutRow last, because positions come from the sibling order. Taps come through
 * OnSeletedCategory, which restricts them during a tutorial, while direct calls to SelectCategory
 * are not restricted.
 */
#include "shop/furniture/ShopFurnitureSetPanel.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/Sound.h"
#include "core/UIManager.h"
#include "core/hud/badges/NoticeRules.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "missions/TutorialManager.h"
#include "shop/PackageHouses.h"
#include "shop/furniture/Box_Shop_Furniture_AD.h"
#include "shop/furniture/Box_Shop_FurnitureHouse.h"
#include "shop/furniture/Box_Shop_FurnitureLandmark.h"
#include "shop/furniture/Box_Shop_FurniturePackageSet.h"
#include "shop/furniture/Box_Shop_FurnitureSet.h"
#include "shop/furniture/Box_Shop_Furniture.h"
#include "shop/furniture/Box_Shop_Furniture_Special.h"
#include "shop/furniture/Panel_Category_Furniture.h"
#include "shop/furniture/FurnitureOfferCommon.h"
#include "shop/furniture/ShopRotationController.h"
#include "shop/popup/ShopCategory.h"
#include "state/records/Json_Client_Player.h"

namespace {

// The order here is the order of the tabs from left to right. Each name is also the key in
// _categoryFurnitureDic, the end of the button's name and text code ("House" gives "Btn_House" and
// "Shop_Furniture_House") and the value SelectCategory compares, so a change here must be made
// there too.
constexpr std::array<std::string_view, 5> kCategoryNames = {"Furniture", "Resident", "House", "Landmark", "Package"};
// The sub-tab buttons' two looks.
constexpr const char* kSubTabOn = "Category_On";
constexpr const char* kSubTabOff = "Category_Off";
constexpr engine::Color kSubTabOnText = engine::Color::White();
constexpr engine::Color kSubTabOffText{0.55f, 0.42f, 0.33f, 1};

using furniture_offer::FurnitureOwned;

// A box template built under parent (attached, so its lifecycle runs); the lists name each box
// after its set or furniture, so a box can be pressed by its path.
template <class Box>
Box* AddBox(engine::GameObject* parent) {
  // Attach takes over the built object, so the pointer returned is only borrowed. On null the
  // callers skip that row and go on with the next.
  engine::GameObject* object = engine::GameObject::Attach(Box::Build(), parent);
  return object ? object->GetComponent<Box>() : nullptr;
}

// The boxes of a list side by side in their order from the row's left end, the first three on the
// screen; the row is as wide as its boxes, so its scroll view brings the rest in.
void LayOutRow(engine::GameObject* content) {
  if (!content) return;
  // With a step of 353 and a margin of (1080 - 3 * 353) / 2 = 10.5, the first box centres fall at
  // 187, 540 and 893, so the second stands in the middle of the view. Boxes are 340 wide, which
  // leaves 13 between neighbours.
  constexpr float step = ShopFurnitureSetPanel::kSetBoxWidth;
  constexpr float margin = ShopFurnitureSetPanel::kRowMargin;
  for (std::size_t i = 0; i < content->childCount(); ++i) {
    engine::GameObject* box = content->child(i);
    auto* rect = box->GetComponent<engine::ui::RectTransform>();
    if (!rect) rect = box->AddComponent<engine::ui::RectTransform>();
    // Both anchors sit at the row's left edge, so x counts from there and stays right when the
    // row's width changes below.
    rect->anchorMin = rect->anchorMax = {0, 0.5f};
    rect->sizeDelta = {ShopFurnitureSetPanel::kBoxWidth, ShopFurnitureSetPanel::kBoxHeight};
    rect->anchoredPosition = {margin + (static_cast<float>(i) + 0.5f) * step, 0};
  }
  // The row is never narrower than the view: two boxes need 21 + 706 = 727 and get 1080, while
  // five need 21 + 1765 = 1786 and leave 706 to scroll.
  if (auto* rect = content->GetComponent<engine::ui::RectTransform>())
    rect->sizeDelta.x = std::max(ShopFurnitureSetPanel::kViewWidth,
                                 2 * margin + static_cast<float>(content->childCount()) * step);
  // The scroll view sits on the row's parent and is synced only after the new width is set.
  if (engine::GameObject* view = content->parent())
    if (auto* scroll = view->GetComponent<engine::ui::ScrollRect>()) scroll->SyncToContent();
}

// Offers of one furniture category (0 houses, 1 landmarks) that the shop sells by themselves, in
// ascending order of their set's opening level.
std::vector<std::shared_ptr<Json_Model_Furniture>> OffersOf(int category) {
  FurnitureDataHandler& furniture = DataFinder::Furniture();
  std::vector<std::pair<int, std::shared_ptr<Json_Model_Furniture>>> offers;
  for (const auto& row : Managers::Data().Model_FurnitureList) {
    if (!row || row->Category != category || row->ShopType != 0) continue;
    // This test comes before the slot lookup, so the lookup is made only for set kinds that have a
    // slot.
    if (!ShopFurnitureSetPanel::CheckInShopList(row->Set_Kind)) continue;
    offers.emplace_back(furniture.FindModelShopFurnitureSlotSetKindBy(row->Set_Kind).Open_Level, row);
  }
  // The sort is stable: levels 12, 5, 12 become 5, 12, 12, with the two level 12 rows still in
  // table order.
  std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::shared_ptr<Json_Model_Furniture>> rows;
  for (auto& offer : offers) rows.push_back(std::move(offer.second));
  return rows;
}

}  // namespace

// One copy serves all panels and keeps its value after a panel is gone.
Json_Model_ShopFurnitureSlot ShopFurnitureSetPanel::SelectedFurnitureSet;

void ShopFurnitureSetPanel::Awake() {
  // The object takes this fixed name whatever it was called when made, since other screens look it
  // up by name.
  gameObject()->SetName(kObjectName);
  // The panel is made after the shop opened: its labels read their texts here.
  popup_layout::RefreshLabels(gameObject());
}

void ShopFurnitureSetPanel::Start() {
  // The callback runs later, when the panel or the managers may be gone, so it holds a handle
  // instead of this and looks the component up again.
  engine::Handle<engine::GameObject> self(gameObject());
  DeferredCallHelper::DelayCallBack(
      0.2f,
      [self] {
        if (!self || !Managers::Instance()) return;
        if (auto* panel = self->GetComponent<ShopFurnitureSetPanel>()) panel->StartTutorialGuide();
      },
      true);
}

void ShopFurnitureSetPanel::StartTutorialGuide() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.IsTutorial) return;
  // This applies to every tutorial step, even one with no guide below, but only to the furniture
  // set list.
  if (_furnitureScroll) _furnitureScroll->horizontal = false;
  if (tutorial.ContainsKey(TutorialKey::ShopFurnitureSet)) {
    // The list is filled when "Furniture" is first chosen; if that has not happened by now, there
    // is no box to point at and no guide is shown.
    if (_boxList_FurnitureSet.empty()) return;
    Box_Shop_FurnitureSet* first = _boxList_FurnitureSet.front();
    tutorial.ShowTouchGuide(first->EnterBtn, 1, 1, 0, 0, "", false, true, true, TouchGuideDir::Right);
    tutorial.ShowGuideTextWithTarget(first->GuideTextTransform(), 106, 0, 0);
  } else if (tutorial.ContainsKey(TutorialKey::ShopResidentFurnitureSet)) {
    // OnSeletedCategory lets the guided tap through only while this key is set, so without it the
    // "Resident" tab would not react during the tutorial.
    tutorial.AddKey(TutorialKey::ShopSelectCategory);
    auto it = _categoryFurnitureDic.find("Resident");
    engine::GameObject* tab = it != _categoryFurnitureDic.end() && it->second ? it->second->gameObject() : nullptr;
    tutorial.ShowTouchGuide(tab, 1, 1, 0, 0, "", false, true, true, TouchGuideDir::Right);
    tutorial.ShowGuideTextWithTarget(tab, 403, 0, -200);
  }
}

void ShopFurnitureSetPanel::Enable() { gameObject()->SetActive(true); }

// The chosen sub-tab and the built lists are kept, so Enable brings the panel back as it was left.
void ShopFurnitureSetPanel::Disable() { gameObject()->SetActive(false); }

// Turns the old tab button off and the new one on, then shows and fills the list for name.
// Choosing the current name again does nothing, so a list is not looked at again until another
// sub-tab has been chosen in between.
void ShopFurnitureSetPanel::SelectCategory(const std::string& name) {
  if (_hasCategory && name == _curCategoryName) return;
  auto it = _categoryFurnitureDic.find(name);
  // An unknown name leaves the present choice untouched, because nothing has been changed yet.
  if (it == _categoryFurnitureDic.end()) return;
  if (_seletedCategoryInFurniture) _seletedCategoryInFurniture->Deseleted();
  _seletedCategoryInFurniture = it->second;
  if (_seletedCategoryInFurniture) _seletedCategoryInFurniture->Selected();
  _curCategoryName = name;
  _hasCategory = true;

  for (engine::GameObject* panel : {_panel_PackageSet, _panel_FurnitureSet, _panel_ResidentSet, _panel_House, _panel_Landmark})
    if (panel) panel->SetActive(false);
  // The single pieces lie outside the set list's panel, so they are switched separately.
  if (_categoryFurniture) _categoryFurniture->gameObject()->SetActive(name == "Furniture");
  if (name == "Furniture") {
    _panel_FurnitureSet->SetActive(true);
    SetFurnitureSet(0, _furnitureContent, _boxList_FurnitureSet);
    // The first set is bound only while none is, so coming back to this sub-tab keeps the set
    // chosen before. The list has to be filled first, as the set is taken from its first box.
    if (_categoryFurniture && !_categoryFurniture->IsBound() && !_boxList_FurnitureSet.empty())
      ShowSetFurniture(_boxList_FurnitureSet.front()->Model(), _boxList_FurnitureSet.front()->_thumbnail);
  } else if (name == "Resident") {
    _panel_ResidentSet->SetActive(true);
    SetFurnitureSet(1, _furnitureResidentContent, _boxList_ResidentSet);
  } else if (name == "House") {
    _panel_House->SetActive(true);
    SetFurnitureHouse();
  } else if (name == "Landmark") {
    _panel_Landmark->SetActive(true);
    SetFurnitureLandmark();
  } else if (name == "Package") {
    _panel_PackageSet->SetActive(true);
    SetPackageSet();
    DisablePackageNotice();
  }
}

void ShopFurnitureSetPanel::OnSeletedCategory(const std::string& name) {
  // The sound comes before the tutorial test, so a tap that is then refused is still heard.
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial) {
    // Both the key and the right tab are needed: with the key set, a tap on "House" still returns
    // here and the guide stays up.
    if (!tutorial.ContainsKeyByTouch(TutorialKey::ShopSelectCategory) || name != "Resident") return;
    tutorial.DeleteKey(TutorialKey::ShopSelectCategory);
    tutorial.HideTouchGuide(false);
    tutorial.HideGuideText();
  }
  SelectCategory(name);
}

// Hides the button first and shows it again at the first owned piece of a package kind, so the
// result does not depend on how the button stood before. An owned piece of kind 14 shows it, one
// of kind 10 does not count.
void ShopFurnitureSetPanel::CheckCategory() {
  auto it = _categoryFurnitureDic.find("Package");
  if (it == _categoryFurnitureDic.end() || !it->second) return;
  engine::GameObject* button = it->second->gameObject();
  button->SetActive(false);
  for (const auto& row : Managers::Data().Model_FurnitureList) {
    if (!row) continue;
    if (std::find(std::begin(kPackageSetKinds), std::end(kPackageSetKinds), row->Set_Kind) == std::end(kPackageSetKinds))
      continue;
    // Any piece of such a set is enough here, whereas SetPackageSet lists a set only when its
    // package house is owned.
    if (FurnitureOwned(row->CodeName)) {
      button->SetActive(true);
      return;
    }
  }
}

void ShopFurnitureSetPanel::UnlockScroll(int itemNum) {
  if (IsScroll) return;
  // Set on the first call whatever its itemNum, so a second newly opened set does not pull the
  // list away from the first.
  IsScroll = true;
  auto* content = _furnitureContent ? _furnitureContent->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!content) return;
  // Left by the box's position, no further than the row's end.
  const float range = std::max(0.0f, content->sizeDelta.x - kViewWidth);
  // The row's x runs from 0 at the left end down to -range. With five boxes range is 1786 - 1080 =
  // 706: itemNum 1 moves the row to -353, while itemNum 4 would give -1412 and stops at -706.
  // Until LayOutRow has widened the row, range is 0 and nothing moves.
  content->anchoredPosition.x = std::max(-range, content->anchoredPosition.x - static_cast<float>(itemNum) * kSetBoxWidth);
  if (_furnitureScroll) _furnitureScroll->SyncToContent();
}

bool ShopFurnitureSetPanel::CheckInShopList(int kind) {
  const auto& slots = Managers::Data().Model_ShopFurnitureSlotList;
  return std::any_of(slots.begin(), slots.end(), [kind](const Json_Model_ShopFurnitureSlot& s) { return s.Set_Kind == kind; });
}

void ShopFurnitureSetPanel::DisablePackageNotice() {
  // The flag is cleared first, so that the save after it writes the cleared state.
  if (Json_Client_Player* player = Managers::Data().PlayerData()) player->IsSpecialPackageNotification = false;
  Managers::Data().Save(StorableDataType::Player, false);
  if (_packageNotice) _packageNotice->Disable();
}

void ShopFurnitureSetPanel::Complete_ViewAd_Furniture(Box_Shop_Furniture_AD* box) {
  // The box is remembered before it finishes, so the field already points to it during
  // View_AD_Complete. Null only clears the field.
  _curBox_Furniture_AD = box;
  if (box) box->View_AD_Complete();
}

void ShopFurnitureSetPanel::ShowSetFurniture(const Json_Model_ShopFurnitureSlot& slot, const engine::ui::Image* thumbnail) {
  if (_categoryFurniture) _categoryFurniture->Init_FurnitureSet(slot, thumbnail);
}

void ShopFurnitureSetPanel::ShowTotalFurnitureAbility() {
  const TutorialManager& tutorial = Managers::Tutorial();
  // During a tutorial the popup opens only if the None key is set, so the button cannot break into
  // a guided step.
  if (tutorial.IsTutorial && !tutorial.ContainsKey(TutorialKey::None)) return;
  Managers::UI().ShowPopup("TotalAbility");
}

void ShopFurnitureSetPanel::SetFurnitureSet(int category, engine::GameObject* content,
                                            std::vector<Box_Shop_FurnitureSet*>& list) {
  // An empty list is not taken as built: if no slot matched, the next visit to the sub-tab looks
  // through the table again.
  if (!list.empty()) return;
  int i = 0;
  for (const auto& slot : Managers::Data().Model_ShopFurnitureSlotList) {
    if (slot.Category != category) continue;
    Box_Shop_FurnitureSet* box = AddBox<Box_Shop_FurnitureSet>(content);
    if (!box) continue;
    // The panel is set before Init, so the box can already reach it from there.
    box->_panel = this;
    // i counts the boxes made, not the slots read, so slots of the other category leave no gaps in
    // the positions.
    box->Init(slot, i++);
    box->gameObject()->SetName(slot.CodeName);
    list.push_back(box);
  }
  // Locked boxes go to the end of the row: with A, B, C and B locked, the row shows A, C, B. The
  // list itself stays A, B, C, so its front() is the first box in table order.
  for (Box_Shop_FurnitureSet* box : list)
    if (box->IsLock()) box->gameObject()->transform().SetAsLastSibling();
  // The layout reads the sibling order, so it must follow the move above.
  LayOutRow(content);
}

void ShopFurnitureSetPanel::SetFurnitureHouse() {
  if (!_boxList_FurnitureHouse.empty()) return;
  for (const auto& row : OffersOf(0)) {
    Box_Shop_FurnitureHouse* box = AddBox<Box_Shop_FurnitureHouse>(_furnitureHouseContent);
    if (!box) continue;
    box->Init(row);
    box->gameObject()->SetName(row->CodeName);
    _boxList_FurnitureHouse.push_back(box);
  }
  LayOutRow(_furnitureHouseContent);
}

void ShopFurnitureSetPanel::SetFurnitureLandmark() {
  // Unlike the houses, landmark boxes check their condition again on each return to the sub-tab;
  // the boxes themselves are not made anew.
  if (!_boxList_FurnitureLandmark.empty()) {
    for (Box_Shop_FurnitureLandmark* box : _boxList_FurnitureLandmark) box->CheckCondition();
    return;
  }
  for (const auto& row : OffersOf(1)) {
    Box_Shop_FurnitureLandmark* box = AddBox<Box_Shop_FurnitureLandmark>(_furnitureLandmarkContent);
    if (!box) continue;
    box->Init(row);
    box->gameObject()->SetName(row->CodeName);
    _boxList_FurnitureLandmark.push_back(box);
  }
  LayOutRow(_furnitureLandmarkContent);
}

void ShopFurnitureSetPanel::SetPackageSet() {
  if (!_boxList_PackageSet.empty()) return;
  const auto& slots = Managers::Data().Model_ShopFurnitureSlotList;
  std::vector<Json_Model_ShopFurnitureSlot> listed;
  // Sets follow the order of kPackageHouseSets, not that of the slot table.
  for (const auto& [house, setKind] : kPackageHouseSets) {
    if (!FurnitureOwned(house)) continue;
    // setKind is copied into kind because C++17 does not let a lambda capture a structured binding
    // by name.
    auto it = std::find_if(slots.begin(), slots.end(), [kind = setKind](const auto& s) { return s.Set_Kind == kind; });
    listed.push_back(it != slots.end() ? *it : Json_Model_ShopFurnitureSlot{});
  }
  for (const auto& slot : listed) {
    Box_Shop_FurniturePackageSet* box = AddBox<Box_Shop_FurniturePackageSet>(_packageContent);
    if (!box) continue;
    box->_panel = this;
    box->Init(slot);
    box->gameObject()->SetName(slot.CodeName);
    _boxList_PackageSet.push_back(box);
  }
  LayOutRow(_packageContent);
}

void ShopFurnitureSetPanel::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ShopFurnitureSetPanel>("ShopFurnitureSetPanel");
  ComponentRegistry::Register<ShopRotationController>("ShopRotationController");
  ComponentRegistry::Register<Box_Shop_FurnitureSet>("Box_Shop_FurnitureSet");
  ComponentRegistry::Register<Box_Shop_FurniturePackageSet>("Box_Shop_FurniturePackageSet");
  ComponentRegistry::Register<Box_Shop_FurnitureHouse>("Box_Shop_FurnitureHouse");
  ComponentRegistry::Register<Box_Shop_FurnitureLandmark>("Box_Shop_FurnitureLandmark");
  ComponentRegistry::Register<Box_Shop_Furniture_AD>("Box_Shop_Furniture_AD");
  ComponentRegistry::Register<Box_Shop_Furniture>("Box_Shop_Furniture");
  ComponentRegistry::Register<Box_Shop_Furniture_Special>("Box_Shop_Furniture_Special");
  ComponentRegistry::Register<Panel_Category_Furniture>("Panel_Category_Furniture");
  // Callers reach these methods through the strings alone, so changing a string cuts them off
  // without a compile error.
  ComponentRegistry::RegisterOperation<ShopFurnitureSetPanel>("Enable", &ShopFurnitureSetPanel::Enable);
  ComponentRegistry::RegisterOperation<ShopFurnitureSetPanel>("Disable", &ShopFurnitureSetPanel::Disable);
  ComponentRegistry::RegisterOperation<ShopFurnitureSetPanel>("CheckCategory", &ShopFurnitureSetPanel::CheckCategory);
  ComponentRegistry::RegisterOperation<ShopFurnitureSetPanel, const std::string&>("SelectCategory",
                                                                                  &ShopFurnitureSetPanel::SelectCategory);
  ComponentRegistry::RegisterOperation<ShopFurnitureSetPanel, const std::string&>(
      "OnSeletedCategory", &ShopFurnitureSetPanel::OnSeletedCategory);
  ComponentRegistry::RegisterOperation<ShopFurnitureSetPanel>("ShowTotalFurnitureAbility",
                                                              &ShopFurnitureSetPanel::ShowTotalFurnitureAbility);

  // Only the builder is stored here; each run of it makes a separate panel tree.
  engine::Engine::Get().templates.Register(kTemplatePath, [] {
    using namespace popup_layout;
    auto root = engine::GameObject::CreateDetached(kObjectName);
    engine::GameObject* r = root.get();
    auto* panel = r->AddComponent<ShopFurnitureSetPanel>();
    // The button handlers keep this handle instead of the panel pointer, so a tap that comes after
    // the panel is gone does nothing.
    engine::Handle<engine::GameObject> owner(r);
    engine::GameObject* tabs = AddPanel(r, "CategoryTap", {0, 420}, {1400, 100});
    // Five tabs of 200 across the screen's 1080.
    float x = -420;
    // The tab centres run -420, -210, 0, 210, 420; at 200 wide the outer edges lie 520 from the
    // middle, inside the screen's 540.
    for (std::string_view name : kCategoryNames) {
      const std::string tabName(name);
      engine::ui::Button* button = AddButton(tabs, "Btn_" + tabName, {x, 0}, "Shop_Furniture_" + tabName, [owner, tabName] {
        if (owner)
          if (auto* p = owner->GetComponent<ShopFurnitureSetPanel>()) p->OnSeletedCategory(tabName);
      });
      button->gameObject()->GetComponent<engine::ui::RectTransform>()->sizeDelta = {200, 90};
      if (engine::GameObject* label = button->gameObject()->FindChild("Txt_Label"))
        label->GetComponent<engine::ui::RectTransform>()->sizeDelta = {190, 70};
      auto* category = button->gameObject()->AddComponent<ShopCategory>();
      category->_buttonImage = button->gameObject()->GetComponent<engine::ui::Image>();
      // All tabs start in the off look, and the first SelectCategory turns one on.
      category->_buttonImage->sprite = kSubTabOff;
      category->_on = kSubTabOn;
      category->_off = kSubTabOff;
      category->_textObj = button->gameObject()->FindChild("Txt_Label");
      category->_text = category->_textObj->GetComponent<engine::ui::Text>();
      category->_on_text = kSubTabOnText;
      category->_off_text = kSubTabOffText;
      category->_text->color = kSubTabOffText;
      panel->_categoryFurnitureDic[tabName] = category;
      x += 210;
    }
    // This must follow the loop that fills the map: operator[] on a missing key would add a null
    // entry, and the dot would have no tab to sit on.
    engine::GameObject* dot = AddPanel(panel->_categoryFurnitureDic["Package"]->gameObject(), "NoticeDot", {85, 30}, {40, 40});
    dot->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
    // The dot takes no taps itself, so it does not cover part of the tab button.
    dot->GetComponent<engine::ui::Image>()->raycastTarget = false;
    panel->_packageNotice = dot->AddComponent<FurnitureSetNotice>();
    // Each list is a row in a view as wide as the screen that scrolls sideways.
    const auto subPanel = [&](const char* name, const char* content, engine::GameObject*& contentOut) {
      engine::GameObject* p = AddPanel(r, name, {0, -60}, {kViewWidth, 760});
      contentOut = AddPanel(p, content, {0, 0}, {kViewWidth, 700});
      auto* row = contentOut->GetComponent<engine::ui::RectTransform>();
      // With anchors and pivot at the left edge, x = 0 is the row's left end and added width goes
      // to the right; UnlockScroll counts on this.
      row->anchorMin = row->anchorMax = row->pivot = {0, 0.5f};
      auto* scroll = p->AddComponent<engine::ui::ScrollRect>();
      scroll->content = row;
      scroll->vertical = false;
      // All lists start hidden until SelectCategory shows one.
      p->SetActive(false);
      return p;
    };
    panel->_panel_FurnitureSet = subPanel("Panel_FurnitureSet", "Content", panel->_furnitureContent);
    panel->_furnitureScroll = panel->_panel_FurnitureSet->GetComponent<engine::ui::ScrollRect>();
    if (engine::GameObject* pieces = engine::GameObject::Attach(Panel_Category_Furniture::Build(), r)) {
      auto* rect = pieces->GetComponent<engine::ui::RectTransform>();
      if (!rect) rect = pieces->AddComponent<engine::ui::RectTransform>();
      // One row below the free furniture: the special pieces, then the basic ones.
      rect->sizeDelta = {1080, 200};
      rect->anchoredPosition = {0, -650};
      pieces->SetActive(false);
      panel->_categoryFurniture = pieces->GetComponent<Panel_Category_Furniture>();
    }
    panel->_panel_ResidentSet = subPanel("Panel_ResidentSet", "Content", panel->_furnitureResidentContent);
    panel->_panel_House = subPanel("Panel_House", "Content", panel->_furnitureHouseContent);
    panel->_panel_Landmark = subPanel("Panel_Landmark", "Content", panel->_furnitureLandmarkContent);
    panel->_panel_PackageSet = subPanel("Panel_PackageSet", "Content", panel->_packageContent);
    // The free furniture, below the lists.
    engine::GameObject* free = AddPanel(r, "Box_Shop_Furniture_AD", {-350, -490}, {300, 110});
    free->AddComponent<engine::ui::Image>()->sprite = "Btn_Base";
    engine::Handle<engine::GameObject> freeOwner(free);
    // The box component is looked up at the time of the tap, which is why it can be added after
    // this handler.
    free->AddComponent<engine::ui::Button>()->onClick.Add(free, [freeOwner] {
      if (freeOwner)
        if (auto* box = freeOwner->GetComponent<Box_Shop_Furniture_AD>()) box->View_AD();
    });
    auto* freeBox = free->AddComponent<Box_Shop_Furniture_AD>();
    freeBox->_textTMP = AddCodeLabel(free, "Txt_Ready", {0, 0}, {280, 70}, "Shop_FreeFurniture")->gameObject();
    freeBox->_countTMP = AddLabel(free, "Txt_Count", {0, 0}, {280, 70});
    // Both labels fill the same rectangle, so only one should show at a time; the ready text comes
    // first.
    freeBox->_countTMP->gameObject()->SetActive(false);
    panel->_furnitureAD = freeBox;
    // The tab's rotation countdown.
    engine::GameObject* rotation = AddPanel(r, "RotationTimer", {0, -490}, {260, 80});
    auto* rotationController = rotation->AddComponent<ShopRotationController>();
    rotationController->_timer = AddPanel(rotation, "Timer", {0, 0}, {240, 60});
    rotationController->_timer->AddComponent<engine::ui::Image>()->sprite = "Shop_Icon_Timer";
    rotationController->_rotationTimeTMP = AddLabel(rotationController->_timer, "Txt_Time", {0, 0}, {240, 60});
    // The dot hangs on the outer object, so it keeps still while _timer and the time text inside
    // it shake.
    rotationController->_rotationNotice = AddPanel(rotation, "NoticeDot", {120, 40}, {40, 40});
    rotationController->_rotationNotice->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
    rotationController->_rotationNotice->SetActive(false);
    AddButton(r, "Btn_TotalAbility", {380, -490}, "Shop_TotalAbility", [owner] {
      if (owner)
        if (auto* p = owner->GetComponent<ShopFurnitureSetPanel>()) p->ShowTotalFurnitureAbility();
    });
    // Returning root hands the whole tree over to the caller of the builder.
    return root;
  });
}
