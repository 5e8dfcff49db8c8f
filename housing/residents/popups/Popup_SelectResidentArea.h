#pragma once
// "SelectResidentArea": choosing the plot for an accepted applicant. Every empty plot shows its
// arrow and the camera goes to it; 0.55 s after opening, taps in the world are read: an empty plot
// takes the resident, anything else shows "SelectSite". Every close (also a forced one) hides the
// arrows, forgets the tapped plot, ends housing mode and raises eResidentEnd.
#include "core/popups/PopupLayout.h"
#include "core/TouchEvtType.h"
#include "core/popups/PopupBase.h"
#include "data/model/Json_Model_Resident.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

class Furniture_ResidentArea;

class Popup_SelectResidentArea : public SystemPopup {
 public:
  static constexpr int kDefaultMask = 520;  // layers 3 and 9
  static constexpr float kTouchDelay = 0.55f;

  Popup_SelectResidentArea() : SystemPopup("SelectResidentArea") {}

  Json_Model_Resident ModelResident;
  int _interactiveMask = kDefaultMask;

  void OnEnable() override;
  void OnDisable() override;
  void OnTouched(TouchEvtType evt);
  void PlaceResidentToArea(Furniture_ResidentArea* area);
  void ForcedHide() override;
  bool IsListening() const { return _isListening; }

  static void Register();

 protected:
  void OnHideEffects() override { EndChoosing(); }

 private:
  void EndChoosing();
  engine::Routine ListenLater();
  engine::RoutineHandle _listen;
  bool _isListening = false;
};
