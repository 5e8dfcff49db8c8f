/*
 * Builds a scrolling list with one box per achievement row, then reorders the boxes by record
 * state and fits the scroll height.
 */
#include "missions/achievements/AchievementPanel.h"

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "account/library/EncycLayout.h"
#include "missions/achievements/Box_Achievement.h"

AchievementPanel* AchievementPanel::Make(engine::GameObject* book) {
  engine::GameObject* go = popup_layout::AddPanel(book, "AchievementPanel", {0, -80}, {960, 1250});
  auto* panel = go->AddComponent<AchievementPanel>();
  panel->_content = encyc_layout::MakeScrollList(go, "Rows", {0, 0}, {960, 1250}, {900, 200}, {0, 10}, 1);
  return panel;
}

void AchievementPanel::Init() {
  if (_isInit) return;
  _isInit = true;
  for (const auto& row : Managers::Data().Model_AchievementList) {
    Box_Achievement* box = Box_Achievement::Make(_content, row);
    box->Init(row);
    _boxList.emplace_back(box);
  }
  SortBox();
  encyc_layout::FitScrollContent(_content);
}

// Each State 1 box jumps to the front in turn, which reverses their order: states A1, B0, C1, D2
// end as C, A, B, D. Boxes without a record stay put, and _boxList keeps table order.
void AchievementPanel::SortBox() {
  for (auto& h : _boxList) {
    Box_Achievement* box = h.Get();
    if (!box || !box->ClientData()) continue;
    if (box->ClientData()->State == 1) box->gameObject()->SetAsFirstSibling();
    else if (box->ClientData()->State == 2) box->gameObject()->SetAsLastSibling();
  }
}
