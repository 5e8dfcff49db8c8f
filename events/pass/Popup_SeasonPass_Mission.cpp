/*
 * Builds one row per mission of the pass that the season-pass popup has open, and keeps the reset
 * countdown running while it is enabled. Enabling takes the pass code from that popup, looks up
 * the pass data in the pass manager and fills pooled rows from its mission list. Later progress
 * reaches the visible rows through UpdateBox, which is also registered as an operation that can be
 * called by name.
 */
#include "events/pass/Popup_SeasonPass_Mission.h"

#include "core/Managers.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/PassManager.h"
#include "events/pass/Box_Pass_Mission.h"
#include "events/pass/Popup_SeasonPass.h"
#include "events/pass/SeasonPassTutorialHandler.h"

void Popup_SeasonPass_Mission::OnEnable() {
  SystemPopup::OnEnable();
  Build();
  Managers::Updater().RegisterCustomUpdate(this);
  // Called once by hand so that the countdown has its text at once, without waiting for the first
  // update.
  CustomUpdate();
}

void Popup_SeasonPass_Mission::OnDisable() {
  // The managers may already be gone when the popup goes down with them, hence the check before
  // asking for the updater.
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

void Popup_SeasonPass_Mission::OnDestroy() { OnDisable(); }

// Hiding every row first hands them all back to TakeBox. If the season-pass popup is not there the
// code becomes empty, and when no pass is found the list simply stays hidden.
void Popup_SeasonPass_Mission::Build() {
  for (Box_Pass_Mission* box : _boxList) box->gameObject()->SetActive(false);
  _popupSeasonPass = Managers::UI().PopupInstance<Popup_SeasonPass>("Popup_SeasonPass");
  _passCode = _popupSeasonPass ? _popupSeasonPass->_seasonCode : std::string();
  const SeasonPassData* data = Managers::Pass().FindPass(_passCode);
  if (!data) return;
  std::vector<Box_Pass_Mission*> rows;
  for (const PassMissionData& mission : data->PassMissionDataList) {
    Box_Pass_Mission* row = TakeBox();
    row->_passCode = _passCode;
    row->gameObject()->SetName("Box_Pass_Mission_" + mission.Name);
    // A reused row still has its old place among the children; moving each to the end in turn
    // makes the grid follow the order of PassMissionDataList.
    row->gameObject()->SetAsLastSibling();
    row->Init(mission);
    rows.push_back(row);
  }
  for (Box_Pass_Mission* row : rows) row->CheckCompleteState();
  popup_layout::RefreshLabels(_content);
}

// An inactive row counts as free. A reused row is activated before it is returned, so the next
// call in the same Build cannot hand it out twice; a new one is built only when none is free.
Box_Pass_Mission* Popup_SeasonPass_Mission::TakeBox() {
  for (Box_Pass_Mission* box : _boxList)
    if (!box->gameObject()->activeSelf()) {
      box->gameObject()->SetActive(true);
      return box;
    }
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(_content, "Box_Pass_Mission", {0, 0}, {860, 90});
  go->AddComponent<engine::ui::Image>()->sprite = "Box_PassMission";
  auto* box = go->AddComponent<Box_Pass_Mission>();
  box->_titleTMP = AddLabel(go, "Txt_Title", {-200, 18}, {420, 44});
  box->_rewardExpTMP = AddLabel(go, "Txt_Exp", {-380, -22}, {100, 40});
  box->_progressTMP = AddLabel(go, "Txt_Progress", {100, -22}, {200, 40});
  engine::GameObject* fill = AddPanel(go, "Img_Fill", {100, -22}, {300, 24});
  box->_progressFill = fill->AddComponent<engine::ui::Image>();
  box->_progressFill->sprite = "Pass_ExpFill";
  // The click holds a handle, not a raw pointer, so a click that comes after the row is destroyed
  // does nothing.
  const engine::Handle<engine::GameObject> owner(go);
  engine::ui::Button* claim = AddButton(go, "Btn_Complete", {340, 0}, "SeasonPass_MissionClaim", [owner] {
    if (owner)
      if (auto* b = owner->GetComponent<Box_Pass_Mission>()) b->OnCopmlete();
  });
  // The claim button's own object serves as this panel, so hiding the panel also takes the button
  // away.
  box->_panelCompleteable = claim->gameObject();
  box->_panelComplete = AddPanel(go, "Panel_Complete", {340, 0}, {160, 80});
  AddCodeLabel(box->_panelComplete, "Txt_Complete", {0, 0}, {160, 60}, "SeasonPass_MissionClaimed");
  _boxList.push_back(box);
  return box;
}

void Popup_SeasonPass_Mission::UpdateBox() {
  const SeasonPassData* data = Managers::Pass().FindPass(_passCode);
  if (!data) return;
  // Rows left over from a longer list are inactive and hold an old mission, so they are skipped.
  for (Box_Pass_Mission* box : _boxList)
    if (box->gameObject()->activeSelf()) box->UpdateData(*data);
}

void Popup_SeasonPass_Mission::CustomUpdate() {
  if (_timerTMP) _timerTMP->SetText(TimeManager::ConvertTimeText(Managers::Time().Get_DailyTime()));
}

void Popup_SeasonPass_Mission::Register() {
  engine::ComponentRegistry::Register<Popup_SeasonPass_Mission>("Popup_SeasonPass_Mission");
  engine::ComponentRegistry::RegisterOperation<Popup_SeasonPass_Mission>("UpdateBox", &Popup_SeasonPass_Mission::UpdateBox);
  PopupFacility::RegisterFactory("Popup_SeasonPass_Mission", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("SeasonPass_Mission", {900, 1300});
    auto* popup = layout.root->AddComponent<Popup_SeasonPass_Mission>();
    layout.root->AddComponent<SeasonPassMissionTutorialHandler>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 600}, {700, 70}, "SeasonPass_Mission");
    popup->_timerTMP = AddLabel(layout.container, "Txt_Timer", {0, 530}, {500, 50});
    popup->_content = AddPanel(layout.container, "Content", {0, -40}, {880, 1100});
    auto* list = popup->_content->AddComponent<engine::ui::GridLayoutGroup>();
    // Each row takes 90 plus 8 of spacing: 11 rows need 1070 of the content's 1100, and a twelfth
    // would run past it.
    list->cellSize = {860, 90};
    list->spacing = {0, 8};
    list->constraintCount = 1;
    AddButton(layout.container, "Btn_Close", {410, 610}, "Close", OnPopup(layout.root.get(), &Popup_SeasonPass_Mission::Hide));
    return std::move(layout.root);
  });
}
