/*
 * Binds a fixed set of quest boxes to the quest list of the chosen day. SelectDay stores the list
 * pointer and gives each box the address of its quest, so the list must stay alive and must not
 * reallocate while it is bound. UpdateCount and GetCompleteDailyCount work from that same binding.
 */
#include "events/popups/quest/Panel_EventDailyMission.h"

#include "core/popups/PopupLayout.h"
#include "core/popups/IPopup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "events/popups/quest/Box_EventDailyMission.h"

Panel_EventDailyMission* Panel_EventDailyMission::Make(engine::GameObject* parent, int boxes) {
  using namespace popup_layout;
  engine::GameObject* root = AddPanel(parent, "Panel_EventDailyMission", {0, -60}, {840, 720});
  auto* panel = root->AddComponent<Panel_EventDailyMission>();
  panel->_content = AddPanel(root, "Content", {0, 0}, {840, 720});
  auto* grid = panel->_content->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = {820, 165};
  grid->spacing = {0, 12};
  grid->constraintCount = 1;
  for (int i = 0; i < boxes; ++i)
    panel->_missionList.push_back(Box_EventDailyMission::Make(panel->_content, "Box_Quest_" + std::to_string(i + 1)));
  return panel;
}

void Panel_EventDailyMission::SelectDay(int idx, const std::string& eventCode, int num,
                                        std::vector<EventDailyMission_Quest>* questList, IPopup* popup) {
  _index = idx;
  _eventCode = eventCode;
  _dailyNum = num;
  _questList = questList;
  _popup = popup;
  for (std::size_t i = 0; i < _missionList.size(); ++i) {
    Box_EventDailyMission* box = _missionList[i];
    // Sibling order is reset first because a box can have moved within the layout while it showed
    // another quest.
    box->gameObject()->SetSiblingIndex(i);
    const bool bound = _questList && i < _questList->size();
    // Boxes past the end of the list are hidden: 3 quests in 4 boxes leave the last one inactive,
    // and a null list hides them all.
    box->gameObject()->SetActive(bound);
    if (bound) box->Init(&(*_questList)[i], this, static_cast<int>(i));
  }
}

void Panel_EventDailyMission::UpdateCount() {
  for (Box_EventDailyMission* box : _missionList)
    if (box->gameObject()->activeSelf()) box->UpdateCount();
}

double Panel_EventDailyMission::GetCompleteDailyCount() const {
  if (!_questList) return 0;
  double n = 0;
  for (const EventDailyMission_Quest& q : *_questList)
    if (q.Quest_Name != EventDailyMissionManager::kClearMission && q.Quest_Complete) ++n;
  return n;
}

void Panel_EventDailyMission::PopupHide() {
  if (_popup) _popup->Hide();
}
