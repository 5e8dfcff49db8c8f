#pragma once
// "ResidentWaitingAD": a rewarded advert takes 30 minutes off a slot's cool-down; the popup shows
// the slot's remaining time every frame.
#include "core/popups/PopupLayout.h"
#include "core/popups/PopupBase.h"
#include "engine/core/GameObject.h"

class Box_SelectResident;
namespace engine::ui {
class Text;
}

class Popup_ResidentWaitingAD : public SystemPopup {
 public:
  static constexpr int kReduceSeconds = 1800;

  Popup_ResidentWaitingAD() : SystemPopup("ResidentWaitingAD") {}

  engine::ui::Text* _timerTMP = nullptr;
  engine::ui::Text* _adTimeTMP = nullptr;

  void Init(Box_SelectResident* box);
  void Update() override;
  void ShowAD();
  void CompleteAD();
  void ForcedHide() override;

  static void Register();

 protected:
  void OnHideEffects() override { _isUpdating = false; }

 private:
  engine::Handle<Box_SelectResident> _selectedResident;
  bool _isUpdating = false;
};
