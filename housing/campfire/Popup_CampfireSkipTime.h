#pragma once
// The campfire's skip popup ("CampfireSkipTime"), open while the fire burns: a rewarded advert
// takes 30 minutes off (10 a day), or diamonds end the fire at one per whole minute left (none
// under a minute). The diamond skip asks the server for "Campfire_Skip" with the whole minutes as
// the sub id; the fire ends only once the server has taken the diamonds, and a refused spend
// leaves it burning with its timer running. The advert's skip is owed from the advert's reward and
// made with the day's count, the keeper's timer stamped and saved with it.
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "core/rewards/OwedGrants.h"
#include "core/ICustomUpdate.h"
#include "engine/ui/Graphic.h"

class NPC_Campfire;

class Popup_CampfireSkipTime : public SystemPopup, public ICustomUpdate {
 public:
  static constexpr int kAdSkipTime = 1800;
  static constexpr int kAdPerDay = 10;
  static constexpr const char* kDiamondReason = "Campfire_Skip";
  static constexpr const char* kCause = "CampfireSkip";
  static constexpr const char* kAdvertGrant = "CampfireSkipAD";
  static constexpr const char* kAdvertKind = "CampfireAdvertSkip";

  // An advert's skip (the seconds as amount): the day's count and the fire's time, saved together.
  static void PayAdvertSkip(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);

  Popup_CampfireSkipTime() : SystemPopup("CampfireSkipTime") {}

  void OnEnable() override;
  void OnDisable() override;
  void CustomUpdate() override;

  void UpdateText();
  void CheckADEnable();
  // The advert button.
  void ShowAD();
  void CompleteAD();
  // The diamond button.
  void UseDiamond();
  // The close button and the back key.
  void OnClose() { OnHide(); }

  int Diamond() const { return _diamond; }
  bool IsSpending() const { return _isSpending; }
  static void Register();

  engine::ui::Text* _timerTMP = nullptr;
  engine::ui::Text* _adTimeTMP = nullptr;
  engine::ui::Text* _diamondTMP = nullptr;
  engine::ui::Image* _adBtn = nullptr;
  engine::GameObject* _adIcon = nullptr;
  std::vector<std::string> _btnSprites{"Btn_AD_Off", "Btn_AD_On"};  // [0] unavailable, [1] available

 private:
  static NPC_Campfire* Keeper();
  // The diamonds were taken (or none were due): the fire ends on its next frame.
  void DiamondSkipDone();

  int _diamond = 0;
  bool _isSpending = false;
};
