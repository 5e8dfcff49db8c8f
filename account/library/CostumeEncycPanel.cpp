/*
 * Sorts the costume table into six category boxes and lists the costumes of the one chosen. Init
 * builds the category boxes once; SeletedBox sets the title, fills the list and then switches
 * views. The detail boxes are shared by all categories, so each selection switches the old ones
 * off before it takes boxes for the new rows.
 */
#include "account/library/CostumeEncycPanel.h"

#include <fmt/format.h>

#include "account/library/Box_CostumeEncyc.h"
#include "account/library/Box_CostumeEncycDetailView.h"
#include "account/library/EncycLayout.h"
#include "core/popups/PopupLayout.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Text.h"

CostumeEncycPanel* CostumeEncycPanel::Make(engine::GameObject* book) {
  engine::GameObject* go = encyc_layout::MakePanelObject(book, "CostumeEncycPanel");
  auto* panel = go->AddComponent<CostumeEncycPanel>();
  panel->_nomalView = encyc_layout::MakeView(go, "NomalView", {0, 0}, {960, 1200}, {280, 280}, 3);
  panel->_content = panel->_nomalView->FindChild("Content");
  panel->_detailView = encyc_layout::MakeView(go, "DetailView", {0, -40}, {960, 1100}, {160, 160}, 5);
  panel->_detailContent = panel->_detailView->FindChild("Content");
  // The title is a child of the detail view, so it appears and disappears with the list.
  panel->_categoryTMP = popup_layout::AddLabel(panel->_detailView, "Txt_Category", {0, 580}, {600, 50});
  panel->_detailView->SetActive(false);
  return panel;
}

void CostumeEncycPanel::Init() {
  if (_isInit) return;
  _isInit = true;
  for (int32_t category = 0; category <= 5; ++category) {
    Box_CostumeEncyc* box = Box_CostumeEncyc::Make(_content, this, category);
    box->Init(category);
    box->UpdateGUI();
  }
}

void CostumeEncycPanel::SeletedBox(Box_CostumeEncyc* box) {
  // The title keys follow the category number with an offset of 6, padded to three digits:
  // category 0 reads "Library_006" and category 5 "Library_011".
  _categoryTMP->SetText(TranslateHandler::ReadText(fmt::format("Library_{0:03}", box->CategoryNum() + 6)));
  Managers::Font().SetupFont(*_categoryTMP);
  SetDetailBox(box->CategoryNum());
  ShowDetailView();
}

void CostumeEncycPanel::SetDetailBox(int32_t categoryNum) {
  DisableAll(_detailBoxList);
  for (const auto& row : Managers::Data().Model_CustomizeList) {
    // InGroup decides membership instead of a plain comparison, because one box can cover more
    // than one table category.
    if (!row || !Box_CostumeEncyc::InGroup(categoryNum, row->Category)) continue;
    // These two attachments mark the basic rows, which are left out of the list.
    if (row->Attachment == "-0000" || row->Attachment == "_0000") continue;
    Box_CostumeEncycDetailView* box = GetDetailBox();
    box->Init(*row);
    box->UpdateGUI();
    box->Enable();
  }
}

Box_CostumeEncycDetailView* CostumeEncycPanel::GetDetailBox() {
  return TakeDetailBox<Box_CostumeEncycDetailView>(_detailBoxList, [this] {
    return Box_CostumeEncycDetailView::Make(_detailContent, static_cast<int>(_detailBoxList.size()) + 1);
  });
}

void CostumeEncycPanel::ShowDetailView() {
  const engine::Handle<CostumeEncycPanel> self(this);
  SetBackAction([self] {
    if (CostumeEncycPanel* panel = self.Get()) panel->ShowNomalView();
  });
  _nomalView->SetActive(false);
  _detailView->SetActive(true);
}

// Only swaps the views. The detail boxes stay activated under the hidden view until the next
// SetDetailBox switches them off.
void CostumeEncycPanel::ShowNomalView() {
  _nomalView->SetActive(true);
  _detailView->SetActive(false);
}
