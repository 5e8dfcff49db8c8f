#pragma once
// The advert skip of a running delivery ("DeliveryTime"): the time left, counted down while
// shown, and an advert that takes an hour off, five a day ("-1h (n/5)"). Once no time is left
// the advert button gives way to the confirm button. The advert's hour is owed from its reward and
// made with the day's count, both saved with the slot's timer.
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "core/rewards/OwedGrants.h"
#include "core/ICustomUpdate.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class DeliveryController;

class Popup_DeliveryTime : public SystemPopup, public ICustomUpdate {
 public:
  static constexpr int32_t kSkipSeconds = 3600;
  static constexpr int32_t kDailySkips = 5;
  static constexpr const char* kAdvertGrant = "DeliverySkipAD";
  static constexpr const char* kAdvertKind = "DeliveryAdvertSkip";

  // An advert's skip (the slot's timer name as id, the seconds as amount): the day's count and the
  // slot's counted time, saved together. The time is counted as of the timer's stamp: a running
  // keeper stamps it on its next tick, a later opening catches up the time since.
  static void PayAdvertSkip(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);

  Popup_DeliveryTime() : SystemPopup("DeliveryTime") {}

  engine::GameObject* _adBtn = nullptr;
  engine::GameObject* _adIcon = nullptr;
  std::vector<std::string> _btnSprites{"Btn_Gray", "Btn_AD_On"};
  engine::GameObject* _confirmBtn = nullptr;
  engine::ui::Text* _timerTMP = nullptr;
  engine::ui::Text* _adTimeTMP = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void Init(DeliveryController* controller);
  void UpdateText();
  void CheckADEnable();
  void CustomUpdate() override;
  void ViewAD();
  void CompleteAD();
  void Hide() override;
  void ForcedHide() override;

  bool IsCounting() const { return _isCounting; }

  static void Register();

 protected:
  void OnHide() override { Hide(); }

 private:
  engine::Handle<DeliveryController> _curController;
  bool _isCounting = false;
};
