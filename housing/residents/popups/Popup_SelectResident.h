#pragma once
// "SelectResident": the applicant list and, in its place, one applicant's decision view. Closing
// from the decision view returns to the list; closing the list hides the popup and forgets the
// tapped plot. While the invitation lesson runs, the popup puts the applicant "Resident_002" into
// the first slot when it is created.
#include "core/popups/PopupLayout.h"
#include "core/popups/PopupBase.h"
#include "engine/core/GameObject.h"

class Box_SelectResident;
class ResidentApplicantsView;
class ResidentDecisionView;
class ResidentTutorialHandler;
namespace engine::ui {
class CanvasGroup;
}

class Popup_SelectResident : public SystemPopup {
 public:
  static constexpr const char* kTutorialResident = "Resident_002";

  Popup_SelectResident() : SystemPopup("SelectResident") {}

  ResidentApplicantsView* _applicantsView = nullptr;
  ResidentDecisionView* _decisionView = nullptr;
  engine::ui::CanvasGroup* _applicantsGroup = nullptr;
  engine::ui::CanvasGroup* _decisionGroup = nullptr;
  ResidentTutorialHandler* _tutorialHandler = nullptr;

  void Awake() override;
  void OnShowFinished() override;

  void ShowResidentDecisionView(Box_SelectResident* box, bool isOnlyPermission);
  void ShowResidentApplicantsView();
  static void CanvasGroupOnOff(engine::ui::CanvasGroup* canvasGroup, bool on);
  bool IsDecisionShown() const { return _isDecisionShown; }
  // The close button and the back key.
  void OnHide() override;

  static void Register();

 protected:
  void OnHideEffects() override;

 private:
  void PutTutorialResidentFirst();
  bool _isDecisionShown = false;
};
