#pragma once
// "MergeMissionAds": a rewarded advert ("MergeMissionSkip") ends an order card's reroll wait,
// while adverts for order skips are left today ("{left}/5").
#include "core/popups/PopupLayout.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Text;
}
class MergeMission;

class Popup_MergeMissionAds : public SystemPopup {
 public:
  static constexpr int kDailyAdverts = 5;

  Popup_MergeMissionAds() : SystemPopup("MergeMissionAds") {}

  engine::Handle<engine::ui::Text> _adTimeTMP;
  engine::Handle<MergeMission> _targetMergeMission;

  void OnEnable() override;
  void Init(MergeMission* mission);
  void ViewAD();
  void CompleteAD();
  void OnClose();
  static void Register();

 protected:
  void OnHide() override { Hide(); }
};
