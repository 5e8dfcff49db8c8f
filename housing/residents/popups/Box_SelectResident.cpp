/*
 * Shows an applicant slot and carries out its buttons. CheckCondition reads the State of the slot
 * record and calls the matching Set method, which hides the panels, fills and shows its own, and
 * starts or stops the tick. SetOpened and SetCoolTime change the record first and run
 * CheckCondition after, so the panel follows the record. Init and UpdateData draw nothing
 * themselves; CheckCondition has to come after them.
 */
#include "housing/residents/popups/Box_SelectResident.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "engine/ui/Selectable.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ResidentDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Text.h"
#include "housing/ResidentManager.h"
#include "housing/residents/popups/Popup_ResidentSlotPurchaseConfirm.h"
#include "housing/residents/popups/Popup_ResidentWaitingAD.h"
#include "housing/residents/popups/Popup_SelectResident.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_Resident.h"
#include "state/records/Json_Client_ResidentSlot.h"
#include "world/characters/CostumeController.h"

namespace {

void SetText(engine::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

// Binds a button to a method through a handle to the cell and looks the component up at each
// press; once the cell is destroyed, a press does nothing.
template <class T>
std::function<void()> OnBox(engine::GameObject* box, void (T::*method)()) {
  engine::Handle<engine::GameObject> owner(box);
  return [owner, method] {
    if (!owner) return;
    if (T* b = owner->GetComponent<T>()) (b->*method)();
  };
}

}  // namespace

// Boxes stand 300 apart: index 0 at x = -300, 1 at 0 and 2 at 300. The four panels have the full
// cell size and lie over one another, so a Set method has to pick the one to show.
Box_SelectResident* Box_SelectResident::Create(engine::GameObject* parent, int index) {
  using namespace popup_layout;
  engine::GameObject* cell = AddPanel(parent, "Box_SelectResident_" + std::to_string(index),
                                      {-300.0f + 300.0f * static_cast<float>(index), 0}, {280, 400});
  auto* box = cell->AddComponent<Box_SelectResident>();
  box->_lockedPanel = AddPanel(cell, "LockedPanel", {0, 0}, {280, 400});
  box->_priceTMP = AddLabel(box->_lockedPanel, "Txt_Price", {0, -40}, {240, 60});
  AddButton(box->_lockedPanel, "Btn_Purchase", {0, -140}, "Purchase", OnBox(cell, &Box_SelectResident::TrySlotPurchasePopup));
  box->_opendPanel = AddPanel(cell, "OpendPanel", {0, 0}, {280, 400});
  box->_nameTMP = AddLabel(box->_opendPanel, "Txt_Name", {0, 60}, {240, 60});
  box->_levelTMP = AddLabel(box->_opendPanel, "Txt_Level", {0, 0}, {240, 60});
  box->InviteBtn = AddButton(box->_opendPanel, "Btn_Invite", {0, -140}, "Invite",
                             OnBox(cell, &Box_SelectResident::ShowInvitePopup))
                       ->gameObject();
  box->_noresidentPanel = AddPanel(cell, "NoResidentPanel", {0, 0}, {280, 400});
  AddButton(box->_noresidentPanel, "Btn_Open", {0, -140}, "Refresh", OnBox(cell, &Box_SelectResident::OnSetOpend));
  box->_coolTimePanel = AddPanel(cell, "CoolTimePanel", {0, 0}, {280, 400});
  box->_coolTimeTMP = AddLabel(box->_coolTimePanel, "Txt_CoolTime", {0, 0}, {240, 60});
  AddButton(box->_coolTimePanel, "Btn_AD", {0, -140}, "WatchAD", OnBox(cell, &Box_SelectResident::ShowADPopup));
  // Made after the popup read its labels.
  RefreshLabels(cell);
  return box;
}

void Box_SelectResident::OnDestroy() {
  // The event belongs to the resident manager and can outlive this box, so the handler is taken
  // off here. The Instance test covers a shutdown in which the managers went first.
  if (Managers::Instance()) Managers::Resident().eSlotCoolTimeChanged.Remove(this, &Box_SelectResident::UpdateCoolTimeText);
}

// Comes from _state, written by the Set methods, so it can differ from the record until
// CheckCondition runs.
ResidentSlotState Box_SelectResident::ShownState() const { return static_cast<ResidentSlotState>(_state); }

Popup_SelectResident* Box_SelectResident::Popup() {
  if (!_selectResidentPopup) _selectResidentPopup = gameObject()->GetComponentInParent<Popup_SelectResident>();
  return _selectResidentPopup.Get();
}

void Box_SelectResident::Init(std::shared_ptr<Json_Client_ResidentSlot> slot) { _slotData = std::move(slot); }

void Box_SelectResident::UpdateData() {
  if (_slotData) _slotData = DataFinder::Resident().FindResidentSlotBy(_slotData->Index);
}

void Box_SelectResident::HidePanels() {
  for (engine::GameObject* panel : {_lockedPanel, _opendPanel, _noresidentPanel, _coolTimePanel})
    if (panel) panel->SetActive(false);
}

void Box_SelectResident::FollowTick(bool follow) {
  // Repeated calls with the same value stop here, so redrawing the cool-down panel does not add
  // the handler twice.
  if (follow == _following) return;
  _following = follow;
  auto& tick = Managers::Resident().eSlotCoolTimeChanged;
  if (follow) tick.Add(this, &Box_SelectResident::UpdateCoolTimeText);
  else tick.Remove(this, &Box_SelectResident::UpdateCoolTimeText);
}

void Box_SelectResident::CheckCondition() {
  // Without a record the panels stay as they were.
  if (!_slotData) return;
  switch (static_cast<ResidentSlotState>(_slotData->State)) {
    case ResidentSlotState::Locked: SetLocked(); break;
    case ResidentSlotState::Opend: SetOpend(); break;
    case ResidentSlotState::NoResident: SetNoResident(); break;
    case ResidentSlotState::DuringCoolTime: SetDuringCoolTime(); break;
  }
}

void Box_SelectResident::SetLocked() {
  HidePanels();
  _state = static_cast<int32_t>(ResidentSlotState::Locked);
  // With three unlocked slots the price is 500 * 3 = 1500. _price is kept because
  // TrySlotPurchasePopup checks the player's diamonds against it, so this must run before a
  // purchase.
  _price = kSlotPrice * Managers::Resident().UnlockedResidentSlotCount();
  SetText(_priceTMP, TranslateHandler::GetPriceText(MoneyType::Diamond, _price));
  if (_lockedPanel) _lockedPanel->SetActive(true);
  FollowTick(false);
}

// Only draws the applicant; SetOpened is the one that changes the slot. Without a slot the code
// name is empty, and without a client record the level reads 0.
void Box_SelectResident::SetOpend() {
  HidePanels();
  _state = static_cast<int32_t>(ResidentSlotState::Opend);
  const std::string code = _slotData ? _slotData->CodeName : std::string();
  _model_resideint = DataFinder::Resident().FindModelResidentBy(code);
  _client_resident = DataFinder::Resident().FindClientResidentBy(code);
  if (CostumeController* figure = _figure.Get()) figure->ChangeSkeletonAsset("Character", code);
  SetText(_levelTMP, fmt::format("{0}", _client_resident ? _client_resident->Level : 0));
  Managers::Font().WriteText(_nameTMP, TranslateHandler::ReadText(code));
  if (_opendPanel) _opendPanel->SetActive(true);
  FollowTick(false);
}

void Box_SelectResident::SetNoResident() {
  HidePanels();
  _state = static_cast<int32_t>(ResidentSlotState::NoResident);
  if (_noresidentPanel) _noresidentPanel->SetActive(true);
  FollowTick(false);
}

void Box_SelectResident::SetDuringCoolTime() {
  HidePanels();
  _state = static_cast<int32_t>(ResidentSlotState::DuringCoolTime);
  // The text is written before the panel shows, so no old time appears; the tick then keeps it
  // current.
  UpdateCoolTimeText();
  if (_coolTimePanel) _coolTimePanel->SetActive(true);
  FollowTick(true);
}

std::string Box_SelectResident::GetTimerText() const { return _coolTimeTMP ? _coolTimeTMP->text() : std::string(); }

// Only reads SavedTime, taking 0 when there is no slot; counting down happens elsewhere.
void Box_SelectResident::UpdateCoolTimeText() {
  SetText(_coolTimeTMP, TimeManager::ConvertTimeText(static_cast<int64_t>(_slotData ? _slotData->SavedTime : 0)));
}

// ---- Buttons

void Box_SelectResident::TrySlotPurchasePopup() {
  PlayButtonSound();
  const TutorialManager& tutorial = Managers::Tutorial();
  // The tutorial test comes before the money test, so a blocked tap never reaches CheckMoney.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  if (!Managers::Game().CheckMoney(MoneyType::Diamond, _price, true)) return;
  engine::Handle<Box_SelectResident> self(this);
  Managers::UI().ShowPopupThen<engine::GameObject>("ResidentSlotPurchaseConfirm", [self](engine::GameObject& popup) {
    Box_SelectResident* me = self.Get();
    if (!me) return;
    // A popup without the confirm component is set up through SendPopupInit instead.
    if (auto* confirm = popup.GetComponent<Popup_ResidentSlotPurchaseConfirm>()) confirm->Init(me);
    else SendPopupInit(&popup, me);
  });
}

void Box_SelectResident::ShowInvitePopup() {
  // In the tutorial only the slot holding Resident_002 can be invited. The test comes before the
  // sound, so other taps are silent.
  if (Managers::Tutorial().IsTutorial && (!_slotData || _slotData->CodeName != "Resident_002")) return;
  PlayButtonSound();
  const bool isOnlyPermission = static_cast<bool>(Managers::Resident().SelectedResidentArea);
  if (Popup_SelectResident* popup = Popup()) popup->ShowResidentDecisionView(this, isOnlyPermission);
}

void Box_SelectResident::OnSetOpend() {
  PlayButtonSound();
  SetOpened();
}

void Box_SelectResident::ShowADPopup() {
  PlayButtonSound();
  engine::Handle<Box_SelectResident> self(this);
  Managers::UI().ShowPopupThen<engine::GameObject>("ResidentWaitingAD", [self](engine::GameObject& popup) {
    Box_SelectResident* me = self.Get();
    if (!me) return;
    if (auto* ad = popup.GetComponent<Popup_ResidentWaitingAD>()) ad->Init(me);
    else SendPopupInit(&popup, me);
  });
}

void Box_SelectResident::SetOpened() {
  // The panel is chosen from the record's State after the attempt, not assumed to be the opened
  // one.
  if (_slotData) _slotData->TrySetOpend();
  CheckCondition();
}

void Box_SelectResident::SetCoolTime() {
  if (_slotData) _slotData->SetCoolTime();
  CheckCondition();
}

// Takes seconds off the wait rather than setting it. From 3600, a call with 1800 leaves 1800 and
// only the text changes; from 1200 it gives -600, which leads to SetOpened.
void Box_SelectResident::SetTime(int32_t seconds) {
  if (!_slotData) return;
  _slotData->SavedTime -= seconds;
  Managers::Data().Save(StorableDataType::ResidentSlot, false);
  if (_slotData->SavedTime <= 0) SetOpened();
  else UpdateCoolTimeText();
}
