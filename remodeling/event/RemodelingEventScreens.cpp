/*
 * Builds the event popup and drives its two tabs. The factory in Register wires up the tabs,
 * panels and close button; Start then opens the attendance tab. SelectCategory is the one place
 * that switches panels, and activating a panel lets its OnEnable refresh what it shows. The
 * attendance panel reuses a pool of day boxes, while the mission panel makes its cards once and
 * afterwards only refreshes them. CheckNotice passes from the popup to the tabs, which set their
 * own red dots.
 */
#include "remodeling/event/Popup_RemodelingEvent.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "data/DataFinder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "events/AttendEventManager.h"
#include "events/attend/Box_EventAttend.h"
#include "remodeling/event/Box_RemodelingEventMission.h"
#include "remodeling/event/RemodelingCategory.h"
#include "remodeling/event/RemodelingEventPanels.h"

namespace {

constexpr const char* kAttendTab = "RemodelingEventAttend";
constexpr const char* kMissionTab = "RemodelingEventMission";
// The mission cards, one under another.
constexpr float kMissionCardHeight = 230;
constexpr float kMissionCardSpacing = 10;

}  // namespace

// ---- tab

void RemodelingCategory::CheckNotice() {
  if (!_notice) return;
  if (_type == "Attend") _notice->SetActive(Managers::AttendEvent().CheckNotice(std::string_view(_eventCode)));
  else if (_type == "Mission") _notice->SetActive(DataFinder::Remodeling().IsRemodelingEventMissionRewardable());
  else _notice->SetActive(false);
}

// ---- attendance tab

void RemodelingEventAttendPanel::OnEnable() {
  // A missing event leaves this null, and SetBox then shows no days.
  _attendEventData = Managers::AttendEvent().FindEvent(_eventCode);
  // Inactive marks a box as free for CreateBox, so the boxes must be released before SetBox runs.
  for (Box_EventAttend* box : _boxList) box->gameObject()->SetActive(false);
  SetBox();
}

void RemodelingEventAttendPanel::SetBox() {
  if (!_attendEventData) return;
  const int rewardNum = Managers::AttendEvent().GetRewardableNum(_eventCode);
  const auto& rewards = _attendEventData->AttendEventRewardList;
  for (std::size_t p = 0; p < rewards.size(); ++p) {
    Box_EventAttend* box = CreateBox();
    // Must come before the next CreateBox call, which would otherwise return this same box again.
    box->gameObject()->SetActive(true);
    // Days count from 0 and the fourth argument marks the last one: with seven rewards, p runs
    // from 0 to 6 and only 6 is marked.
    box->Init(_eventCode, static_cast<int>(p), rewards[p], p + 1 == rewards.size(), rewardNum);
  }
}

// Returns the first inactive box or adds a new one. Boxes are taken in creation order, so after a
// first showing of seven days the next one reuses the same seven in the same order.
Box_EventAttend* RemodelingEventAttendPanel::CreateBox() {
  // activeSelf ignores the parents, so boxes of a hidden panel are not mistaken for free ones.
  for (Box_EventAttend* box : _boxList)
    if (!box->gameObject()->activeSelf()) return box;
  Box_EventAttend* box = Box_EventAttend::Make(_content, "Box_EventAttend_" + std::to_string(_boxList.size() + 1));
  _boxList.push_back(box);
  return box;
}

// ---- mission tab

void RemodelingEventMissionPanel::Init() {
  // Init is called on each switch to the mission tab; the flag keeps the cards from being made
  // twice.
  if (_isInit) return;
  _isInit = true;
  for (const Json_Model_EventRemodelMission& row : Managers::Data().Model_EventRemodelMissionList) {
    Box_RemodelingEventMission* box =
        Box_RemodelingEventMission::Make(_content, "Box_Mission_" + std::to_string(_boxList.size() + 1));
    box->Init(row);
    _boxList.push_back(box);
  }
  // The list is as tall as its cards; the panel scrolls it.
  if (auto* rect = _content ? _content->GetComponent<engine::ui::RectTransform>() : nullptr) {
    const float n = static_cast<float>(_boxList.size());
    // Three cards take 3 * 230 + 2 * 10 = 710. Without cards the sum is -10, which max turns into
    // 0.
    rect->sizeDelta.y = std::max(0.0f, n * kMissionCardHeight + (n - 1) * kMissionCardSpacing);
  }
}

// Before the first Init the list is empty and this does nothing. SetStamp does not touch the bar,
// so UpdateProgress is called as well.
void RemodelingEventMissionPanel::OnEnable() {
  for (Box_RemodelingEventMission* box : _boxList) {
    box->SetStamp();
    box->UpdateProgress();
  }
}

// ---- popup

void Popup_RemodelingEvent::Start() {
  SelectCategory(kAttendTab);
  CheckNotice();
}

void Popup_RemodelingEvent::OnEnable() {
  SystemPopup::OnEnable();
  // On the first opening no tab is chosen yet and Start does this check; later openings do it
  // here.
  if (!_currentCategory.empty()) CheckNotice();
}

void Popup_RemodelingEvent::OnShowFinished() {
  SystemPopup::OnShowFinished();
  OnPopupOpenAnimationComplete();
}

void Popup_RemodelingEvent::SelectCategory(const std::string& category) {
  // A press on the open tab stops here, so its panel is not switched off and on again.
  if (category == _currentCategory) return;
  if (_seletedCategory) _seletedCategory->Deseleted();
  // Cleared so that a name without a tab leaves nothing selected; such a name is still recorded as
  // current.
  _seletedCategory = nullptr;
  if (auto tab = _categoryDic.find(category); tab != _categoryDic.end()) {
    _seletedCategory = tab->second;
    _seletedCategory->Selected();
  }
  _currentCategory = category;
  // Both go off before one goes on, so the two panels never show together and an unknown name
  // shows neither.
  _attendPanel->gameObject()->SetActive(false);
  _missionPanel->gameObject()->SetActive(false);
  if (category == kAttendTab) {
    _attendPanel->gameObject()->SetActive(true);
  } else if (category == kMissionTab) {
    _missionPanel->gameObject()->SetActive(true);
    _missionPanel->Init();
  }
}

// The tab buttons' entry point; Start calls SelectCategory directly, so opening the popup plays no
// click sound from here.
void Popup_RemodelingEvent::OnSelectCategory(const std::string& category) {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  SelectCategory(category);
}

void Popup_RemodelingEvent::CheckNotice() {
  for (const char* tab : {kAttendTab, kMissionTab})
    if (auto it = _categoryDic.find(tab); it != _categoryDic.end()) it->second->CheckNotice();
}

void Popup_RemodelingEvent::OnHide() {
  // Stops a second press from repeating the sound and the hide once the popup is marked as hidden.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_RemodelingEvent::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_RemodelingEvent>("Popup_RemodelingEvent");
  // Operations are registered by name so that they can be called without this type, as the mission
  // card does with CheckNotice after a payout.
  ComponentRegistry::RegisterOperation<Popup_RemodelingEvent>("CheckNotice", &Popup_RemodelingEvent::CheckNotice);
  ComponentRegistry::RegisterOperation<Popup_RemodelingEvent>("SelectCategory", &Popup_RemodelingEvent::SelectCategory);
  ComponentRegistry::Register<RemodelingCategory>("RemodelingCategory");
  ComponentRegistry::Register<RemodelingEventAttendPanel>("RemodelingEventAttendPanel");
  ComponentRegistry::Register<RemodelingEventMissionPanel>("RemodelingEventMissionPanel");
  ComponentRegistry::Register<Box_RemodelingEventMission>("Box_RemodelingEventMission");
  PopupFacility::RegisterFactory("Popup_RemodelingEvent", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup(kName, {900, 1300});
    auto* popup = layout.root->AddComponent<Popup_RemodelingEvent>();
    engine::GameObject* root = layout.root.get();
    engine::GameObject* c = layout.container;
    // The tab callbacks hold this handle and do nothing once the popup is destroyed.
    const engine::Handle<engine::GameObject> owner(root);
    AddCodeLabel(c, "Txt_Title", {0, 590}, {700, 70}, "RemodelingEvent_Title");
    // The tabs sit at -140 and 140, one step of 280 apart.
    float x = -140;
    for (const auto& [key, type] : {std::pair{kAttendTab, "Attend"}, std::pair{kMissionTab, "Mission"}}) {
      // A string of its own, which the button callback captures by value because it outlives the
      // loop.
      const std::string name = key;
      engine::ui::Button* button = AddButton(c, "Category_" + name, {x, 500}, name, [owner, name] {
        if (!owner) return;
        if (auto* p = owner->GetComponent<Popup_RemodelingEvent>()) p->OnSelectCategory(name);
      });
      auto* tab = button->gameObject()->AddComponent<RemodelingCategory>();
      tab->_eventCode = "Event_Remodel_Attend";
      tab->_type = type;
      tab->_notice = AddPanel(button->gameObject(), "Notice", {110, 30}, {30, 30});
      tab->_notice->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
      tab->_notice->SetActive(false);
      // The key must equal the name passed to SelectCategory, or the tab is not highlighted.
      popup->_categoryDic[name] = tab;
      x += 280;
    }
    engine::GameObject* attend = AddPanel(c, "Panel_Attend", {0, -80}, {860, 1000});
    popup->_attendPanel = attend->AddComponent<RemodelingEventAttendPanel>();
    popup->_attendPanel->_content = AddPanel(attend, "Content", {0, 0}, {860, 1000});
    auto* grid = popup->_attendPanel->_content->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = {150, 170};
    grid->spacing = {15, 15};
    // Five cells of 150 with four gaps of 15 take 810 of the 860 width.
    grid->constraintCount = 5;
    engine::GameObject* missions = AddPanel(c, "Panel_Mission", {0, -80}, {860, 1000});
    popup->_missionPanel = missions->AddComponent<RemodelingEventMissionPanel>();
    popup->_missionPanel->_content = AddPanel(missions, "Content", {0, 0}, {860, 1000});
    auto* list = popup->_missionPanel->_content->AddComponent<engine::ui::GridLayoutGroup>();
    // Init computes the content height from the same two constants, so the layout and the scroll
    // range agree.
    list->cellSize = {820, kMissionCardHeight};
    list->spacing = {0, kMissionCardSpacing};
    list->constraintCount = 1;
    // The cards scroll inside the panel, from its top, below the tabs.
    auto* listRect = popup->_missionPanel->_content->GetComponent<engine::ui::RectTransform>();
    // With anchors and pivot at the top centre, the list grows downwards when Init sets its
    // height.
    listRect->anchorMin = listRect->anchorMax = listRect->pivot = {0.5f, 1};
    auto* scroll = missions->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->content = engine::Handle<engine::ui::RectTransform>(listRect);
    // Both start hidden; Start turns on the attendance panel through SelectCategory.
    attend->SetActive(false);
    missions->SetActive(false);
    AddButton(c, "Btn_Close", {400, 610}, "Close", OnPopup(root, &Popup_RemodelingEvent::OnHide));
    // root is a member of layout, so handing over its ownership needs an explicit move.
    return std::move(layout.root);
  });
}
