/*
 * Shows the shop's furniture sets as boxes and, for a chosen set, the furniture that belongs to
 * it. Init fills the set list once and sorts it; choosing a box writes the set's name, fills the
 * detail boxes by its Set_Kind and swaps the views. The detail boxes are disabled and taken again
 * for each set, so the list can hold more boxes than the current set shows.
 */
#include "account/library/FurnitureEncycPanel.h"

#include "account/library/Box_FurnitureEncyc.h"
#include "account/library/Box_FurnitureEncycDetailView.h"
#include "account/library/EncycLayout.h"
#include "core/popups/PopupLayout.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Text.h"

FurnitureEncycPanel* FurnitureEncycPanel::Make(engine::GameObject* book) {
  engine::GameObject* go = encyc_layout::MakePanelObject(book, "FurnitureEncycPanel");
  auto* panel = go->AddComponent<FurnitureEncycPanel>();
  panel->_nomalView = encyc_layout::MakeView(go, "NomalView", {0, 0}, {960, 1200}, {180, 200}, 5);
  panel->_content = panel->_nomalView->FindChild("Content");
  panel->_detailView = encyc_layout::MakeView(go, "DetailView", {0, -40}, {960, 1100}, {160, 160}, 5);
  panel->_detailContent = panel->_detailView->FindChild("Content");
  // A child of the detail view, so the set's name is shown and hidden together with it.
  panel->_kindNameTMP = popup_layout::AddLabel(panel->_detailView, "Txt_KindName", {0, 580}, {600, 50});
  panel->_detailView->SetActive(false);
  return panel;
}

void FurnitureEncycPanel::Init() {
  if (_isInit) return;
  _isInit = true;
  for (const auto& row : Managers::Data().Model_ShopFurnitureSlotList) {
    Box_FurnitureEncyc* box = Box_FurnitureEncyc::Make(_content, this, row);
    box->UpdateGUI();
    _boxList.emplace_back(box);
  }
  // Sorting needs the whole list, so it waits until the last box is made.
  SorBox();
}

void FurnitureEncycPanel::SorBox() {
  // Walks the box list and not the child order it changes. Moving each locked box to the end in
  // turn keeps both groups in order: A locked, B, C locked, D becomes B, D, A, C.
  for (auto& h : _boxList)
    if (Box_FurnitureEncyc* box = h.Get(); box && box->IsLock()) box->gameObject()->SetAsLastSibling();
}

void FurnitureEncycPanel::SeletedBox(Box_FurnitureEncyc* box) {
  _kindNameTMP->SetText(TranslateHandler::ReadText(box->Data().CodeName));
  Managers::Font().SetupFont(*_kindNameTMP);
  SetDetailBox(box->Data().Set_Kind);
  ShowDetailView();
}

void FurnitureEncycPanel::SetDetailBox(int32_t kind) {
  DisableAll(_detailBoxList);
  for (const auto& row : Managers::Data().Model_FurnitureList) {
    // Table order is kept, and a set with no matching rows opens with no detail box enabled.
    if (!row || row->Set_Kind != kind) continue;
    Box_FurnitureEncycDetailView* box = GetDetailBox();
    box->Init(*row);
    box->UpdateGUI();
    box->Enable();
  }
}

Box_FurnitureEncycDetailView* FurnitureEncycPanel::GetDetailBox() {
  return TakeDetailBox<Box_FurnitureEncycDetailView>(_detailBoxList, [this] {
    return Box_FurnitureEncycDetailView::Make(_detailContent, static_cast<int>(_detailBoxList.size()) + 1);
  });
}

void FurnitureEncycPanel::ShowDetailView() {
  // The back action may outlive the panel, so it holds a handle and not the pointer.
  const engine::Handle<FurnitureEncycPanel> self(this);
  SetBackAction([self] {
    if (FurnitureEncycPanel* panel = self.Get()) panel->ShowNomalView();
  });
  _nomalView->SetActive(false);
  _detailView->SetActive(true);
}

void FurnitureEncycPanel::ShowNomalView() {
  _nomalView->SetActive(true);
  _detailView->SetActive(false);
}
