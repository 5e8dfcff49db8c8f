/*
 * Builds and runs the two-tab list of events and passes. The factory creates both pages with all
 * their entries once; after that SelectCategory only switches which page is active, and ShowPage
 * has the entries on that page initialise themselves again. The tabs are found through
 * _categoryDic by the same keys that SelectCategory compares, "Event" and "Pass". Closing runs
 * through OnHide, which a running tutorial can block, and then Hide, which does the actual work.
 */
#include "events/pass/Popup_PassList.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "core/widgets/Category.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/pass/Box_Pass.h"
#include "events/pass/Box_SeasonPass.h"
#include "events/pass/PassEventEntries.h"
#include "events/pass/PassListTutorialHandler.h"
#include "events/pass/PassLookups.h"
#include "missions/TutorialManager.h"
#include "server/EventLogic.h"
#include "state/GameManager.h"
#include "state/PlayerLevel.h"

// A player level that cannot be read counts as 0 and so leads to the Pass tab. Level 3 still opens
// on Pass, because the comparison is strict.
void Popup_PassList::OnEnable() {
  SystemPopup::OnEnable();
  _selectedCategory = nullptr;
  if (EventLogic::EventCount >= 1 && PlayerLevelOr(0) > kEventTabLevel) SelectCategory("Event");
  else SelectCategory("Pass");
}

// The tutorial is told only now, after the opening animation, and not in OnEnable.
void Popup_PassList::OnShowFinished() {
  SystemPopup::OnShowFinished();
  if (auto* tutorial = gameObject()->GetComponent<PassListTutorialHandler>()) tutorial->OnPopupOpenAnimationComplete();
}

// Switches the highlighted tab and the visible page together. A refused Event request returns
// before anything is changed, so the current tab, page and key stay as they were.
void Popup_PassList::SelectCategory(std::string_view category) {
  if (EventLogic::EventCount <= 0 && category == "Event") {
    Managers::Game().SendMessage(TranslateHandler::ReadText("NoEventMessage"));
    return;
  }
  if (_selectedCategory) _selectedCategory->Deseleted();
  _selectedCategory = nullptr;
  // A key without a tab is tolerated: no tab is highlighted, both pages stay hidden, and the key
  // is still stored in _selectedKey.
  if (auto tab = _categoryDic.find(category); tab != _categoryDic.end()) {
    _selectedCategory = tab->second;
    _selectedCategory->Selected();
  }
  _selectedKey = std::string(category);
  // Both pages are switched off first, so at most one is active whatever was showing before.
  _panelEvent->SetActive(false);
  _panelPass->SetActive(false);
  if (category == "Event") ShowPage(_panelEvent);
  else if (category == "Pass") ShowPage(_panelPass);
}

// Relies on the child name "Content" that AddPage gives; a page without it is shown, but no entry
// is initialised.
void Popup_PassList::ShowPage(engine::GameObject* page) {
  page->SetActive(true);
  engine::GameObject* content = page->FindChild("Content");
  for (std::size_t i = 0; content && i < content->childCount(); ++i) {
    engine::GameObject* cell = content->child(i);
    // Entries have different concrete types, so the cell is searched for the shared PassListEntry
    // base. The first match is enough, and cells without one are left alone.
    for (const auto& component : cell->components())
      if (auto* entry = dynamic_cast<PassListEntry*>(component.get())) {
        // The cell is activated before Init, so an entry that was inactive since an earlier visit
        // gets a new check each time its page is shown.
        cell->SetActive(true);
        entry->Init();
        break;
      }
  }
}

// The close button's path. The sound plays even when the tutorial then keeps the popup open.
void Popup_PassList::OnHide() {
  if (_isHide) return;
  PlayButtonSound();
  const TutorialManager& tutorial = Managers::Tutorial();
  // While a tutorial runs, closing is allowed only if it lists TutorialKey::None among its touch
  // keys.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  Hide();
}

// Skips the tutorial gate of OnHide, so code that calls Hide directly closes the popup even during
// a tutorial. The _isHide check keeps a second call from ending the tutorial again.
void Popup_PassList::Hide() {
  if (_isHide) return;
  SystemPopup::Hide();
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorialPopupable) {
    tutorial.IsTutorialPopupable = false;
    tutorial.EndTutorial();
  }
}

namespace {

using namespace popup_layout;

// Builds the frame every entry shares: background, title label, the entry component T and the
// button. The caller fills in the codes and the extra labels on the returned component.
template <class T>
T* AddEntry(engine::GameObject* content, const std::string& name, const std::string& titleCode) {
  engine::GameObject* cell = AddPanel(content, name, {0, 0}, {860, 200});
  cell->AddComponent<engine::ui::Image>()->sprite = "Box_PassList";
  T* entry = cell->AddComponent<T>();
  AddCodeLabel(cell, "Txt_Title", {-150, 60}, {500, 60}, titleCode);
  // The click handler holds a handle, not a raw pointer, so it can tell that the cell is gone and
  // do nothing.
  const engine::Handle<engine::GameObject> owner(cell);
  cell->AddComponent<engine::ui::Button>()->onClick.Add(cell, [owner] {
    if (!owner) return;
    if (auto* e = owner->GetComponent<T>()) {
      // Event entries and pass entries open their detail through different methods. The choice is
      // made at compile time, so T needs only the method of its own branch.
      if constexpr (std::is_base_of_v<Box_EventListEntry, T>) e->TryShowPopup();
      else e->Readmore();
    }
  });
  return entry;
}

// The dot starts hidden, so an entry shows no notice until something switches it on.
engine::GameObject* AddNotice(engine::GameObject* cell) {
  engine::GameObject* dot = AddPanel(cell, "Notice", {400, 80}, {30, 30});
  dot->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
  dot->SetActive(false);
  return dot;
}

template <class T>
void AddTimer(T* entry) {
  entry->_timerTMP = AddLabel(entry->gameObject(), "Txt_Timer", {250, 60}, {300, 50});
}

// Shared by the entries that display a token count. The code says which event the entry belongs to
// and the popup name what it opens, so two entries can differ in one and agree in the other.
void AddTokenEntry(engine::GameObject* content, const char* name, const char* code, const char* popup, const char* title) {
  auto* entry = AddEntry<Box_TokenEventList>(content, name, title);
  entry->_eventCode = code;
  entry->_popupName = popup;
  AddTimer(entry);
  entry->_eventIcon = AddPanel(entry->gameObject(), "Icon", {-330, -40}, {80, 80})->AddComponent<engine::ui::Image>();
  entry->_tokenTMP = AddLabel(entry->gameObject(), "Txt_Token", {-180, -40}, {200, 60});
  entry->_notice = AddNotice(entry->gameObject());
}

// A page is a vertical scroll view around a one-column grid. With cells 200 high and 16 spacing,
// entries start 216 apart, so the sixth starts 1080 below the first.
engine::GameObject* AddPage(engine::GameObject* container, const char* name) {
  engine::GameObject* page = AddPanel(container, name, {0, -60}, {880, 1100});
  engine::GameObject* content = AddPanel(page, "Content", {0, 0}, {880, 1100});
  auto* grid = content->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = {860, 200};
  grid->spacing = {0, 16};
  grid->constraintCount = 1;
  auto* scroll = page->AddComponent<engine::ui::ScrollRect>();
  scroll->horizontal = false;
  scroll->content = content->GetComponent<engine::ui::RectTransform>();
  return page;
}

}  // namespace

// The factory lambda runs per popup request, not at registration; everything it wires up belongs
// to the one object tree it returns.
void Popup_PassList::Register() {
  engine::ComponentRegistry::Register<Popup_PassList>("Popup_PassList");
  PopupFacility::RegisterFactory("Popup_PassList", [] {
    PopupLayout layout = MakePopup("PassList", {920, 1400});
    auto* popup = layout.root->AddComponent<Popup_PassList>();
    engine::GameObject* root = layout.root.get();
    const engine::Handle<engine::GameObject> owner(root);
    float x = -200;
    int i = 0;
    // The order fixes the array slots: "Event" becomes _categories[0] at x -200 and "Pass" becomes
    // _categories[1] at x 200. The key also forms the button name and the label code, for example
    // "Category_Event" and "PassList_Event".
    for (const char* key : {"Event", "Pass"}) {
      const std::string name = key;
      engine::ui::Button* button = AddButton(layout.container, "Category_" + name, {x, 600}, "PassList_" + name, [owner, name] {
        if (!owner) return;
        if (auto* p = owner->GetComponent<Popup_PassList>()) {
          PlayButtonSound();
          p->SelectCategory(name);
        }
      });
      auto* tab = button->gameObject()->AddComponent<Category>();
      tab->_buttonImage = button->gameObject()->GetComponent<engine::ui::Image>();
      tab->_on = "Category_On";
      tab->_off = "Category_Off";
      popup->_categories[i++] = tab;
      // The map stores the same pointer as the array; SelectCategory looks tabs up here, while the
      // tutorial setup below goes by index.
      popup->_categoryDic[name] = tab;
      x += 400;
    }

    popup->_panelEvent = AddPage(layout.container, "Panel_Event");
    engine::GameObject* events = popup->_panelEvent->FindChild("Content");
    auto* quests = AddEntry<Box_Halloween25EventList>(events, "Box_Halloween25", "PassList_Halloween25");
    quests->_eventCode = "Event_Halloween25";
    quests->_popupCode = "EventMission_Halloween25";
    AddTimer(quests);
    quests->_progressTMP = AddLabel(quests->gameObject(), "Txt_Progress", {-100, -40}, {200, 50});
    quests->_progressFill = AddPanel(quests->gameObject(), "Img_Fill", {150, -40}, {300, 30})->AddComponent<engine::ui::Image>();
    quests->_progressFill->sprite = "Pass_ExpFill";
    quests->_notice = AddNotice(quests->gameObject());
    // Uses the same event code as the quest entry above but opens a different popup, so one event
    // has two entries in the list.
    AddTokenEntry(events, "Box_TrickorTreat25", "Event_Halloween25", "EventPlay_Halloween25", "PassList_TrickorTreat25");
    AddTokenEntry(events, "Box_Hopi", "Event_Hopi", "TokenEvent", "PassList_Hopi");
    AddTokenEntry(events, "Box_Circus", "Event_Circus", "TokenEvent", "PassList_Circus");
    auto* merge = AddEntry<Box_MergeEventList>(events, "Box_Xmas25", "PassList_Xmas25");
    merge->_eventCode = "Event_Xmas25";
    AddTimer(merge);
    merge->_eventIcon = AddPanel(merge->gameObject(), "Icon", {-330, -40}, {80, 80})->AddComponent<engine::ui::Image>();
    merge->_tokenTMP = AddLabel(merge->gameObject(), "Txt_Token", {-180, -40}, {200, 60});
    auto* remodel = AddEntry<Box_RemodelEventList>(events, "Box_Remodel", "PassList_Remodel");
    remodel->_eventCode = "Event_Remodel";
    AddTimer(remodel);
    remodel->_notice = AddNotice(remodel->gameObject());

    popup->_panelPass = AddPage(layout.container, "Panel_Pass");
    engine::GameObject* passes = popup->_panelPass->FindChild("Content");
    // The code serves three purposes: title label, _titleCode and _seasonCode. passes is captured
    // by value, since it is just a pointer to the page's content.
    auto addSeason = [passes](const char* name, int32_t id, int32_t reqLv, const char* reqType, const char* code) {
      auto* box = AddEntry<Box_SeasonPass>(passes, name, code);
      box->_productID = id;
      box->_reqLv = reqLv;
      box->_reqType = reqType;
      box->_titleCode = code;
      box->_seasonCode = code;
      // AddEntry has already made this label; the lookup depends on its name staying "Txt_Title".
      box->_titleTMP = box->gameObject()->FindChild("Txt_Title")->GetComponent<engine::ui::Text>();
      box->_lvTMP = AddLabel(box->gameObject(), "Txt_Level", {-250, -40}, {300, 50});
      box->_expTMP = AddLabel(box->gameObject(), "Txt_Exp", {150, -40}, {300, 50});
      box->_expFill = AddPanel(box->gameObject(), "Img_Fill", {150, -70}, {300, 20})->AddComponent<engine::ui::Image>();
      box->_expFill->sprite = "Pass_ExpFill";
      box->_timerTMP = AddLabel(box->gameObject(), "Txt_Timer", {250, 60}, {300, 50});
      box->_notice = AddNotice(box->gameObject());
    };
    addSeason("Box_SeasonPass_Manco", 10000, 3, "", "SeasonPass_Manco");
    addSeason("Box_SeasonPass_Remodel", 10001, 1, "Remodeling", "Event_Remodel");
    // Here title and code differ: "LevelPass" gives the title "PassList_LevelPass", while
    // _passCode keeps the bare "LevelPass", the form Popup_Pass::Init compares with.
    auto addPass = [passes](const char* name, int32_t id, const char* code, PassType type) {
      const std::string title = std::string("PassList_") + code;
      auto* box = AddEntry<Box_Pass>(passes, name, title);
      box->_passId = id;
      box->_passCode = code;
      box->_titleCode = title;
      box->_passType = type;
      box->_titleTMP = box->gameObject()->FindChild("Txt_Title")->GetComponent<engine::ui::Text>();
      box->_progressTMP = AddLabel(box->gameObject(), "Txt_Progress", {-150, -40}, {400, 50});
      box->_notice = AddNotice(box->gameObject());
    };
    addPass("Box_LevelPass", 11000, "LevelPass", PassType::Level);
    addPass("Box_CookwarePass", 12000, "CookwarePass", PassType::Cookware);

    // Added last because it takes references to the Pass page's scroll view and to both tab
    // buttons, which must exist by then.
    auto* tutorial = root->AddComponent<PassListTutorialHandler>();
    tutorial->_scrollRect = popup->_panelPass->GetComponent<engine::ui::ScrollRect>();
    // Bound to OnHide instead of Hide, so the button obeys the tutorial gate.
    tutorial->_hideBtn = AddButton(layout.container, "Btn_Close", {420, 660}, "Close", OnPopup(root, &Popup_PassList::OnHide));
    tutorial->_buttons = {popup->_categories[0]->gameObject()->GetComponent<engine::ui::Button>(),
                          popup->_categories[1]->gameObject()->GetComponent<engine::ui::Button>()};
    return std::move(layout.root);
  });
}
