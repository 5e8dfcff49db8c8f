#include "missions/achievements/AchievementPanel.h"

#include "account/popups/BootPopupLayout.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "missions/achievements/Box_Achievement.h"

AchievementPanel* AchievementPanel::Make(engine::GameObject* book) {
  engine::GameObject* go = boot_popups::AddPanel(book, "AchievementPanel", {0, -80}, {960, 1250});
  auto* panel = go->AddComponent<AchievementPanel>();
  panel->_content = boot_popups::AddPanel(go, "Content", {0, 0}, {960, 1250});
  auto* grid = panel->_content->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = {900, 200};
  grid->spacing = {0, 10};
  grid->constraintCount = 1;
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
}

void AchievementPanel::SortBox() {
  for (auto& h : _boxList) {
    Box_Achievement* box = h.Get();
    if (!box || !box->ClientData()) continue;
    if (box->ClientData()->State == 1) box->gameObject()->SetAsFirstSibling();
    else if (box->ClientData()->State == 2) box->gameObject()->SetAsLastSibling();
  }
}
