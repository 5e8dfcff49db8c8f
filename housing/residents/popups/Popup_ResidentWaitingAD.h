#pragma once
// "ResidentWaitingAD": a rewarded advert takes 30 minutes off a slot's cool-down; the popup shows
// the slot's remaining time every frame. The half hour is owed from the advert's reward until the
// slot has it.
#include "core/popups/PopupLayout.h"
#include "core/rewards/OwedGrants.h"
#include "core/popups/PopupBase.h"
#include "engine/core/GameObject.h"

class Box_SelectResident;
namespace engine::ui {
class Text;
}

class Popup_ResidentWaitingAD : public SystemPopup {
 public:
  static constexpr int kReduceSeconds = 1800;
  static constexpr const char* kAdvertGrant = "ResidentWaitAD";
  static constexpr const char* kAdvertKind = "ResidentWaitAdvertSkip";

  // An advert's skip (the slot's number as id, the seconds as amount): the slot's wait, saved.
  static void PayAdvertSkip(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);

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
