#pragma once
// The idle advert offer ("AutoAD"): each time it shows, its label counts 5, 4, ... 0 a second
// apart, then a rewarded advert plays ("AutoAD", 60) whose completion closes the popup and gains
// 60 fish coins. The close button and the back key stop the countdown and close it.
#include "core/popups/PopupLayout.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Text;
}

class Popup_AutoAD : public SystemPopup {
 public:
  static constexpr int kCountdownFrom = 5;
  static constexpr int kFishCoins = 60;
  static constexpr const char* kGrantKey = "Advert_AutoAD";

  Popup_AutoAD() : SystemPopup("AutoAD") {}

  void OnEnable() override;
  void OnDisable() override;
  void Init();
  void OnCancle();
  void CompleteAD();

  static void Register();

  engine::ui::Text* _countTMP = nullptr;

 protected:
  void OnHide() override { OnCancle(); }

 private:
  void StartCountdown();
  void StopCountdown();
  engine::Routine Countdown();

  engine::RoutineHandle _countdown;
};
