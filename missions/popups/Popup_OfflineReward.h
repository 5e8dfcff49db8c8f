#pragma once
// The offline reward popup ("OfflineReward"): the coins the market earned while the player was
// away, the time counted against its cap (and the cap's and the reward's bonuses). The claim (also
// the back key) pays them ("Reward_Offline"); the advert claim pays three times as much
// ("ADReward_Offline"). Either stamps "OfflineTime" anew, compares the saves with the server a
// second later (touches blocked until then) and goes on with the return popups. The advert's coins
// are owed from its reward until they are paid.
#include "core/popups/PopupLayout.h"
#include "core/rewards/OwedGrants.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Image;
class Text;
}

class Popup_OfflineReward : public SystemPopup {
 public:
  static constexpr const char* kAdvertGrant = "OfflineRewardAD";
  static constexpr const char* kAdvertKind = "OfflineAdvertReward";

  Popup_OfflineReward() : SystemPopup("OfflineReward") {}

  // An advert's coins (the advert's moment in unix seconds as id): the coins, and "OfflineTime"
  // stamped at that moment, so the next return counts the time away from there.
  static void PayAdvert(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);

  engine::ui::Text* _offlineRewardTMP = nullptr;
  engine::ui::Text* _offlineTimeTMP = nullptr;
  engine::ui::Image* _timeFill = nullptr;
  engine::ui::Text* _maxTimeTMP = nullptr;
  engine::GameObject* _TimeUpgrade = nullptr;
  engine::ui::Text* _addTimeTMP = nullptr;
  engine::GameObject* _CoinUpgrade = nullptr;
  engine::ui::Text* _addCoinTMP = nullptr;

  // Drawn on every show (the popup object is kept between openings).
  void OnEnable() override;
  void Init();
  void GetReward();
  void GetADReward();
  void CompleteAD();

  static void Register();

 protected:
  void OnHide() override { GetReward(); }

 private:
  void SaveAndNextPopup();
  bool _isClaimed = false;
};
