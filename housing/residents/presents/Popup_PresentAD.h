#pragma once
// "PresentAD": asks for the refill advert of "Present"; a watched advert gives the open present
// popup its three presents again and closes. The refill is owed from the advert's reward until the
// resident's record has it.
#include "core/popups/PopupLayout.h"
#include "core/rewards/OwedGrants.h"

class Popup_Present;

class Popup_PresentAD : public SystemPopup {
 public:
  static constexpr const char* kCurrency = "Present";
  static constexpr const char* kAdvertGrant = "PresentRefillAD";
  static constexpr const char* kAdvertKind = "PresentAdvertRefill";

  // An advert's refill (the resident's code name as id): her day's presents again, saved.
  static void PayAdvert(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);

  Popup_PresentAD() : SystemPopup("PresentAD") {}

  // The present popup the advert refills, the open one when this opens.
  engine::Handle<Popup_Present> _popup;

  void OnEnable() override;
  // The advert button.
  void ShowAD();
  void CompleteAD();

  static void Register();
};
