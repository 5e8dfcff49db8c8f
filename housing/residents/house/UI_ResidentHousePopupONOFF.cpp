/*
 * Keeps the house popup, the exit button and the camera in step: popup shown means camera x at 12
 * and exit hidden, popup hidden means x at 0 and exit back. _isOn records which of the two
 * applies, and since Start shows the popup, the first Toggle hides it.
 */
#include "housing/residents/house/UI_ResidentHousePopupONOFF.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "housing/residents/house/Popup_ResidentHouse.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

namespace {

void MoveCamera(engine::Vector3 to) {
  if (CameraController* camera = Managers::Game().Camera.Get())
    camera->Focus(to, UI_ResidentHousePopupONOFF::kCameraSeconds, camera->CurrentOrthographicSize());
}

}  // namespace

void UI_ResidentHousePopupONOFF::Start() { ShowPopup(); }

Popup_ResidentHouse* UI_ResidentHousePopupONOFF::Popup() {
  // Looked up again whenever the handle is empty, so a missing popup is not remembered.
  if (!_popup) {
    engine::GameObject* go = Managers::UI().GetPopup("ResidentHouse", false);
    _popup = go ? go->GetComponent<Popup_ResidentHouse>() : nullptr;
  }
  return _popup.Get();
}

void UI_ResidentHousePopupONOFF::ShowPopup() {
  _isOn = true;
  MoveCamera({12, 8.5f, -10});
  // The popup gets its link back to this toggle before it is shown.
  if (Popup_ResidentHouse* popup = Popup()) popup->_toggle = this;
  Managers::UI().ShowPopup("ResidentHouse");
  if (engine::GameObject* exit = _exitBtn.Get()) exit->SetActive(false);
}

void UI_ResidentHousePopupONOFF::HidePopup() {
  _isOn = false;
  MoveCamera({0, 8.5f, -10});
  Managers::UI().HidePopup("ResidentHouse");
  if (engine::GameObject* exit = _exitBtn.Get()) exit->SetActive(true);
}

void UI_ResidentHousePopupONOFF::Toggle() {
  if (_isOn)
    HidePopup();
  else
    ShowPopup();
}

void UI_ResidentHousePopupONOFF::OnSeleted() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial) {
    // The key is deleted below, so a second tutorial tap stops here until it is added again.
    if (!tutorial.ContainsKeyByTouch(TutorialKey::ResidentHousePopup)) return;
    tutorial.AddKey(TutorialKey::ResidentHousePlace);
    tutorial.DeleteKey(TutorialKey::ResidentHousePopup);
    tutorial.HideGuideText();
    tutorial.HideTouchGuide(true);
  }
  Toggle();
}
