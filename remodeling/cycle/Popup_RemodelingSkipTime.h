#pragma once
// "RemodelingSkipTime": a rewarded advert ("Remodeling_SkipTimer") ends the remodel cool-down of
// the open panel, while a remodel is left today. The skip is owed from the advert's reward.
#include "core/popups/PopupLayout.h"
#include "core/rewards/OwedGrants.h"

class Popup_RemodelingSkipTime : public SystemPopup {
 public:
  static constexpr const char* kPlacement = "Remodeling_SkipTimer";
  static constexpr const char* kAdvertGrant = "RemodelingSkipAD";
  static constexpr const char* kAdvertKind = "RemodelingAdvertSkip";

  // An advert's skip (the seconds as amount): the cool-down's counted time, saved.
  static void PayAdvertSkip(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);

  Popup_RemodelingSkipTime() : SystemPopup("RemodelingSkipTime") {}

  void OnViewAD();
  void CompleteAD();
  static void Register();
};
