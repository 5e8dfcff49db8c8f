/*
 * Switches one popup between the applicant list and the decision view for a single applicant. Both
 * views stay built and fill the same area, and two canvas groups decide which is seen and takes
 * touches, with _isDecisionShown as the matching flag. Showing the list also refreshes it, and
 * hiding the popup puts it back on the list. During the invitation lesson, Awake first rearranges
 * the saved slots.
 */
#include "housing/residents/popups/Popup_SelectResident.h"

#include <algorithm>

#include "core/popups/PopupLayout.h"
#include "engine/ui/Selectable.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "housing/ResidentManager.h"
#include "housing/residents/popups/Box_SelectResident.h"
#include "housing/residents/popups/ResidentApplicantsView.h"
#include "housing/residents/popups/ResidentDecisionView.h"
#include "housing/residents/popups/ResidentTutorialHandler.h"
#include "missions/TutorialManager.h"
#include "state/records/Json_Client_ResidentSlot.h"

void Popup_SelectResident::Awake() {
  PopupBase::Awake();
  if (Managers::Tutorial().ContainsKey(TutorialKey::InviteResident)) PutTutorialResidentFirst();
}

// Makes sure the lesson's applicant is in the first slot and saves the slots. If she already waits
// elsewhere, the two records trade places: A, B, Resident_002 becomes Resident_002, B, A, so no
// applicant is lost. Otherwise the first record is overwritten with her. With no slots at all
// there is nothing to change.
void Popup_SelectResident::PutTutorialResidentFirst() {
  auto& slots = Managers::Data().Client_ResidentSlotList;
  if (slots.empty()) return;
  const auto held = std::find_if(slots.begin(), slots.end(),
                                 [](const auto& slot) { return slot && slot->CodeName == kTutorialResident; });
  if (held != slots.end()) {
    std::iter_swap(slots.begin(), held);
  } else if (const auto& first = slots.front()) {
    // The lesson's applicant waits there from now on: a slot that had nobody (a new player's, whose
    // residents open with this lesson) or was cooling down opens with her, so the list's refresh
    // keeps her instead of drawing another applicant.
    first->CodeName = kTutorialResident;
    first->State = static_cast<int32_t>(ResidentSlotState::Opend);
    first->SavedTime = 0;
  }
  Managers::Data().Save(StorableDataType::ResidentSlot, false);
}

void Popup_SelectResident::OnShowFinished() {
  PopupBase::OnShowFinished();
  // The lesson handler is told only once the opening animation is over, when the popup's parts are
  // in their final place.
  if (_tutorialHandler) _tutorialHandler->OnPopupOpenAnimationComplete();
}

void Popup_SelectResident::CanvasGroupOnOff(engine::ui::CanvasGroup* canvasGroup, bool on) {
  if (!canvasGroup) return;
  // All three values go together. Alpha alone would leave an unseen group still catching touches,
  // and since both views cover the same area it could block the one being shown.
  canvasGroup->alpha = on ? 1.0f : 0.0f;
  canvasGroup->blocksRaycasts = on;
  canvasGroup->interactable = on;
}

void Popup_SelectResident::ShowResidentDecisionView(Box_SelectResident* box, bool isOnlyPermission) {
  // The view is filled before its group is turned on, so the previous applicant is not shown
  // first.
  if (_decisionView) _decisionView->Init(box, isOnlyPermission);
  CanvasGroupOnOff(_applicantsGroup, false);
  CanvasGroupOnOff(_decisionGroup, true);
  _isDecisionShown = true;
}

void Popup_SelectResident::ShowResidentApplicantsView() {
  CanvasGroupOnOff(_decisionGroup, false);
  CanvasGroupOnOff(_applicantsGroup, true);
  _isDecisionShown = false;
  // The refresh comes with each return to the list, so a change made in the decision view shows
  // there.
  if (_applicantsView) _applicantsView->UpdateState();
}

void Popup_SelectResident::OnHide() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  const TutorialManager& tutorial = Managers::Tutorial();
  // During a lesson closing works only when the touch key HidePopup is present; the sound is
  // played either way.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::HidePopup)) return;
  if (_isDecisionShown) ShowResidentApplicantsView();
  else Hide();
}

void Popup_SelectResident::OnHideEffects() {
  // The tapped plot belongs to this one opening, so it is dropped on hiding. The switch back to
  // the list means the next opening does not start on an old decision.
  Managers::Resident().SelectedResidentArea.Reset();
  ShowResidentApplicantsView();
}

void Popup_SelectResident::Register() {
  PopupFacility::RegisterFactory("Popup_SelectResident", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("SelectResident", {1200, 800});
    auto* popup = layout.root->AddComponent<Popup_SelectResident>();
    popup->_tutorialHandler = layout.root->AddComponent<ResidentTutorialHandler>();
    engine::GameObject* list = AddPanel(layout.container, "ApplicantsView", {0, 0}, {1200, 800});
    popup->_applicantsGroup = list->AddComponent<engine::ui::CanvasGroup>();
    popup->_applicantsView = list->AddComponent<ResidentApplicantsView>();
    popup->_applicantsView->_content = AddPanel(list, "Content", {0, 0}, {1100, 500});
    engine::GameObject* decision = AddPanel(layout.container, "DecisionView", {0, 0}, {1200, 800});
    popup->_decisionGroup = decision->AddComponent<engine::ui::CanvasGroup>();
    // The decision group starts off, in line with _isDecisionShown being false at first.
    Popup_SelectResident::CanvasGroupOnOff(popup->_decisionGroup, false);
    auto* view = decision->AddComponent<ResidentDecisionView>();
    popup->_decisionView = view;
    view->_icon = AddPanel(decision, "Img_Icon", {-350, 100}, {200, 200});
    view->_icon->AddComponent<engine::ui::Image>();
    view->_nameTMP = AddLabel(decision, "Txt_Name", {100, 200}, {500, 80});
    view->_levelTMP = AddLabel(decision, "Txt_Level", {100, 120}, {500, 60});
    view->_descTMP = AddLabel(decision, "Txt_Desc", {100, 0}, {600, 160});
    engine::Handle<engine::GameObject> decisionObject(decision);
    // Builds a button action from a ResidentDecisionView method. The action keeps a handle to the
    // view's object and finds the component at each press, so a press after the object is gone
    // does nothing.
    const auto onView = [decisionObject](void (ResidentDecisionView::*step)()) {
      return [decisionObject, step] {
        if (!decisionObject) return;
        if (auto* v = decisionObject->GetComponent<ResidentDecisionView>()) (v->*step)();
      };
    };
    view->_cancleBtn = AddButton(decision, "Btn_Cancle", {-200, -280}, "Cancel", onView(&ResidentDecisionView::OnCancle))->gameObject();
    view->_inviteBtn = AddButton(decision, "Btn_Invite", {200, -280}, "Invite", onView(&ResidentDecisionView::OnConfirm))->gameObject();
    // This goes to OnHide rather than Hide, so the close button steps back from the decision view
    // before it closes the popup.
    AddButton(layout.container, "Btn_Close", {540, 340}, "Close", OnPopup(layout.root.get(), &Popup_SelectResident::OnHide));
    return std::move(layout.root);
  });
}
