/*
 * Builds the book under the popup's container on each enable and destroys it on each disable, so
 * tab and panel pointers are valid only between the two. A tap goes through OnSelectCategory,
 * which plays the sound and returns the encyclopedias to their normal view, and then
 * SelectCategory, which switches the tab look and the panel. The opening calls SelectCategory
 * directly and so skips the sound. Hide lets a stored back action take one close request before
 * the popup itself closes.
 */
#include "account/library/Popup_Library.h"

#include "account/library/CookwareEncycPanel.h"
#include "account/library/CostumeEncycPanel.h"
#include "account/library/FriendEncycPanel.h"
#include "account/library/FurnitureEncycPanel.h"
#include "account/library/LibraryCategory.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "missions/achievements/AchievementCategory.h"
#include "missions/achievements/AchievementPanel.h"

namespace {

// Without an audio manager the sound is skipped.
void PlaySound(Sound sound) {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(sound);
}

}  // namespace

void Popup_Library::OnEnable() {
  // Built before the base's own enabling runs, so the tabs and panels already exist by then.
  Build();
  SystemPopup::OnEnable();
  PlaySound(Sound::Effect_Paper);
  StartRoutine(FirstTab());
}

void Popup_Library::OnDisable() { Drop(); }

engine::Routine Popup_Library::FirstTab() {
  co_await engine::WaitFrames{2};
  // If Drop has run during the wait, the tab map is empty and the call returns without touching a
  // panel.
  SelectCategory("Furniture");
}

void Popup_Library::Build() {
  using namespace popup_layout;
  engine::GameObject* container = gameObject()->FindChild("Container");
  // Tabs and panels all hang under this one object, which lets Drop remove them with a single
  // Destroy.
  _built = AddPanel(container, "Book", {0, 0}, {1000, 1500});
  _patternMask = AddPanel(_built, "Img_Pattern", {0, -80}, {960, 1250})->AddComponent<engine::ui::Image>();
  // The pattern is only decoration and must not catch taps.
  _patternMask->raycastTarget = false;
  // The tab callbacks hold a handle instead of this, so they can test whether the popup's object
  // still exists.
  const engine::Handle<engine::GameObject> owner(gameObject());
  // Five tabs at a step of 200 sit at -400, -200, 0, 200 and 400, centred on the book; another tab
  // would need a new start or step.
  float x = -400;
  for (const char* tab : kTabs) {
    const std::string name = tab;
    engine::ui::Button* button = AddButton(_built, "Tap_" + name, {x, 640}, "Library_Tab_" + name, [owner, name] {
      if (!owner) return;
      if (auto* popup = owner->GetComponent<Popup_Library>()) popup->OnSelectCategory(name);
    });
    engine::GameObject* go = button->gameObject();
    go->GetComponent<engine::ui::RectTransform>()->sizeDelta = {180, 110};
    go->Find("Txt_Label")->GetComponent<engine::ui::RectTransform>()->sizeDelta = {170, 50};
    go->Find("Txt_Label")->GetComponent<engine::ui::RectTransform>()->anchoredPosition = {0, 20};
    LibraryCategory* category =
        name == "Achievement" ? go->AddComponent<AchievementCategory>() : go->AddComponent<LibraryCategory>();
    category->_categoryName = name;
    category->_buttonImage = engine::Handle<engine::ui::Image>(go->GetComponent<engine::ui::Image>());
    category->_on = "Library_Tab_On";
    category->_off = "Library_Tab_Off";
    category->_text = engine::Handle<engine::ui::Text>(go->Find("Txt_Label")->GetComponent<engine::ui::Text>());
    // The achievement tab has no bar, so its two fill handles stay unset and it gets a notice dot
    // instead.
    if (name != "Achievement") {
      auto* fill = AddPanel(go, "Img_Fill", {0, -25}, {160, 20})->AddComponent<engine::ui::Image>();
      fill->sprite = "Library_Fill";
      fill->raycastTarget = false;
      category->_totalFill = engine::Handle<engine::ui::Image>(fill);
      category->_totalFillTMP = engine::Handle<engine::ui::Text>(AddLabel(go, "Txt_Total", {0, -25}, {160, 30}));
    } else {
      engine::GameObject* notice = AddPanel(go, "Notice", {70, 40}, {30, 30});
      auto* dot = notice->AddComponent<engine::ui::Image>();
      dot->sprite = "Library_Notice";
      dot->raycastTarget = false;
      // The cast holds because the same name test chose AchievementCategory when the component was
      // added.
      static_cast<AchievementCategory*>(category)->_noticeIcon = engine::Handle<engine::GameObject>(notice);
    }
    // Gives the tab its unselected look, so it comes after the image, sprites and text have been
    // assigned.
    category->Deseleted();
    _categoryDic[name] = category;
    x += 200;
  }
  _achievementPanel = AchievementPanel::Make(_built);
  _furniturePanel = FurnitureEncycPanel::Make(_built);
  _costumePanel = CostumeEncycPanel::Make(_built);
  _cookwarePanel = CookwareEncycPanel::Make(_built);
  _friendPanel = FriendEncycPanel::Make(_built);
  // SelectCategory hides panels through this list; a panel left out would stay visible under the
  // next tab.
  _libraryPanels = {_achievementPanel, _furniturePanel, _costumePanel, _cookwarePanel, _friendPanel};
  // Turned off through the object and not through the virtual Disable, so no panel's override runs
  // before its Init.
  for (LibraryPanel* panel : _libraryPanels) panel->gameObject()->SetActive(false);
  // The close button was made with the popup, before the book, so it is moved last to be drawn
  // above it.
  if (engine::GameObject* close = container->FindChild("Btn_Close")) close->SetAsLastSibling();
}

void Popup_Library::Drop() {
  if (_built) engine::Destroy(_built);
  _built = nullptr;
  _patternMask = nullptr;
  _libraryPanels.clear();
  _achievementPanel = nullptr;
  _furniturePanel = nullptr;
  _costumePanel = nullptr;
  _cookwarePanel = nullptr;
  _friendPanel = nullptr;
  _categoryDic.clear();
  _seletedCategory = nullptr;
  // A name left here would make the next opening's SelectCategory("Furniture") return early, with
  // all the new panels still hidden.
  _curCategoryName.clear();
  // A back action belongs to the panels just destroyed and must not reach the next opening.
  eHided = nullptr;
}

void Popup_Library::SelectCategory(std::string_view categoryName) {
  // Selecting the current tab again changes nothing here; OnSelectCategory has by then already put
  // the encyclopedias back to their normal view.
  if (categoryName == _curCategoryName) return;
  const auto tab = _categoryDic.find(categoryName);
  // An unknown name returns before any state changes, so the current tab and panel stay as they
  // are.
  if (tab == _categoryDic.end()) return;
  if (_seletedCategory) _seletedCategory->Deseleted();
  _seletedCategory = tab->second;
  _seletedCategory->Selected();
  _curCategoryName = std::string(categoryName);
  // Hides all panels first, so at most the chosen one is visible afterwards.
  for (LibraryPanel* panel : _libraryPanels) panel->Disable();
  LibraryPanel* shown = nullptr;
  if (categoryName == "Achievement") shown = _achievementPanel;
  else if (categoryName == "Furniture") shown = _furniturePanel;
  else if (categoryName == "Costume") shown = _costumePanel;
  else if (categoryName == "Cookware") shown = _cookwarePanel;
  else if (categoryName == "Friend") shown = _friendPanel;
  // Pattern 0 is for the achievements and pattern 1 for the four encyclopedias; with fewer than
  // two patterns the image is left alone.
  if (_patternMask && _patterns.size() >= 2)
    _patternMask->sprite = categoryName == "Achievement" ? _patterns[0] : _patterns[1];
  if (shown) {
    // Init comes first, so the lists exist when the panel is shown.
    shown->Init();
    shown->Enable();
  }
  Managers::Tutorial().HideTouchGuide(false);
  // Runs after Init, so labels the panel has just built are included.
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_Library::OnSelectCategory(const std::string& categoryName) {
  PlaySound(Sound::Effect_Button);
  InitPanels();
  SelectCategory(categoryName);
}

void Popup_Library::InitPanels() {
  // The pointers are null once Drop has run, hence the tests. The achievement panel has no part in
  // this reset.
  if (_furniturePanel) _furniturePanel->ShowNomalView();
  if (_costumePanel) _costumePanel->ShowNomalView();
  if (_cookwarePanel) _cookwarePanel->ShowNomalView();
  if (_friendPanel) _friendPanel->ShowNomalView();
}

void Popup_Library::Hide() {
  if (_isHide) return;
  if (eHided) {
    // Called through a copy, because the action may itself assign eHided, which would destroy the
    // function while it runs.
    const std::function<void()> back = eHided;
    back();
    eHided = nullptr;
    return;
  }
  SystemPopup::Hide();
}

void Popup_Library::ForcedHide() {
  // Unlike Hide, this closes at once and ignores a pending back action.
  if (_isHide) return;
  _isHide = true;
  Managers::UI().HidePopup("Library");
}

void Popup_Library::Register() {
  engine::ComponentRegistry::Register<Popup_Library>("Popup_Library");
  PopupFacility::RegisterFactory("Popup_Library", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Library", {1000, 1500});
    engine::GameObject* root = layout.root.get();
    root->AddComponent<Popup_Library>();
    engine::ui::Button* close =
        AddButton(layout.container, "Btn_Close", {440, 760}, "Close", OnPopup(root, &Popup_Library::OnHide));
    close->gameObject()->GetComponent<engine::ui::RectTransform>()->sizeDelta = {100, 80};
    return std::move(layout.root);
  });
}
