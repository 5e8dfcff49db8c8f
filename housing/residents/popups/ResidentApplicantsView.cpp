/*
 * Keeps one box per resident slot, matched by index, and refreshes the visible ones when
 * eResidentSlotApplied is raised. OnEnable has to update the residents before CreateBoxes reads
 * the slots, and the tutorial comes last because it points into the first box. The subscription
 * lasts only while the view is enabled.
 */
#include "housing/residents/popups/ResidentApplicantsView.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataManager.h"
#include "engine/scene/FindInScenes.h"
#include "housing/ResidentManager.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "housing/residents/popups/Box_SelectResident.h"
#include "housing/residents/popups/ResidentTutorialHandler.h"
#include "missions/TutorialManager.h"

void ResidentApplicantsView::OnEnable() {
  if (!Managers::Instance()) return;
  Managers::Observer().eResidentSlotApplied.Add(this, &ResidentApplicantsView::UpdateState);
  Managers::Resident().UpdateResident();
  CreateBoxes();
  CheckTutorial();
}

void ResidentApplicantsView::OnDisable() {
  if (Managers::Instance()) Managers::Observer().eResidentSlotApplied.Remove(this, &ResidentApplicantsView::UpdateState);
}

void ResidentApplicantsView::CreateBoxes() {
  const auto& slots = Managers::Data().Client_ResidentSlotList;
  // Dead handles go first, so the boxes below can be used without a null check. A new box is then
  // made exactly when i equals the list's size: with 3 boxes and 5 slots, i = 3 and 4 add one
  // each; with 2 slots, box 2 is hidden by the last loop.
  std::erase_if(_boxList, [](const auto& box) { return !box.Get(); });
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (i >= _boxList.size())
      _boxList.emplace_back(Box_SelectResident::Create(_content ? _content : gameObject(), static_cast<int>(i)));
    Box_SelectResident* box = _boxList[i].Get();
    box->gameObject()->SetActive(true);
    box->Init(slots[i]);
    box->CheckCondition();
  }
  for (std::size_t i = slots.size(); i < _boxList.size(); ++i)
    if (Box_SelectResident* box = _boxList[i].Get()) box->gameObject()->SetActive(false);
}

void ResidentApplicantsView::UpdateState() {
  for (const auto& handle : _boxList)
    if (Box_SelectResident* box = handle.Get(); box && box->gameObject()->activeSelf()) {
      box->UpdateData();
      box->CheckCondition();
    }
}

void ResidentApplicantsView::CheckTutorial() {
  if (!Managers::Tutorial().ContainsKey(TutorialKey::InviteResident)) return;
  // Confirming with isOnlyPermission places the resident on SelectedResidentArea, so the lesson
  // selects a plot itself.
  if (auto* area = engine::FindInLoadedScenes<Furniture_ResidentArea>(false)) Managers::Resident().SelectedResidentArea = area;
  ResidentTutorialHandler* handler = gameObject()->GetComponentInParent<ResidentTutorialHandler>();
  Box_SelectResident* first = _boxList.empty() ? nullptr : _boxList.front().Get();
  if (handler && first) handler->PromptTouchToButton(first->InviteBtn, 211);
}
