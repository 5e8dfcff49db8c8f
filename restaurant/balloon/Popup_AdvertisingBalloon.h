#pragma once
// The advert balloon's popup ("AdvertisingBalloon"): each time it shows it takes the stations'
// income per minute and offers ten minutes of it for free, or thirty after a rewarded advert.
// Either button pays 0.55 s later (touches blocked meanwhile) and closes the popup at once; the
// back key and the close button pay nothing. Closing sends the balloon back to wait 300 s.
#include <string>

#include "core/popups/PopupLayout.h"
#include "engine/math/BigNumber.h"

namespace engine::ui {
class Text;
}
class AdvertisingBalloon;

class Popup_AdvertisingBalloon : public SystemPopup {
 public:
  static constexpr float kPayDelay = 0.55f;
  static constexpr const char* kFreeCause = "Reward_Balloon";
  static constexpr const char* kAdvertCause = "ADReward_Balloon";

  Popup_AdvertisingBalloon() : SystemPopup("AdvertisingBalloon") {}

  void OnEnable() override;
  void Init();
  void Confirm();
  void ViewAD();
  void CompleteAD();

  static void Register();

  engine::ui::Text* _valueTMP = nullptr;
  engine::ui::Text* _adValueTMP = nullptr;
  engine::BigNumber _perMinValue;
  engine::Handle<AdvertisingBalloon> _balloon;

 protected:
  void OnHide() override { Hide(); }
  void OnHideEffects() override;

 private:
  // The owed coins of that key, kPayDelay later (touches blocked meanwhile).
  void PayLater(const std::string& key);
  static std::string GrantKey(const char* cause);
};
