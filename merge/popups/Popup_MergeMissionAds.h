#pragma once
// "MergeMissionAds": a rewarded advert ("MergeMissionSkip") ends an order card's reroll wait,
// while adverts for order skips are left today ("{left}/5"). The skip is owed from the advert's
// reward and made with the day's count.
#include "core/popups/PopupLayout.h"
#include "core/rewards/OwedGrants.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Text;
}
class MergeMission;

class Popup_MergeMissionAds : public SystemPopup {
 public:
  static constexpr int kDailyAdverts = 5;
  static constexpr const char* kAdvertGrant = "MergeMissionSkipAD";
  static constexpr const char* kAdvertKind = "MergeMissionAdvertSkip";

  // An advert's skip (the card's timer name as id, the seconds as amount): the day's count and
  // the wait's counted time, saved together.
  static void PayAdvertSkip(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);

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
