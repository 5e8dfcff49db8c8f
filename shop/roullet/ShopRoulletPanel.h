#pragma once
// The advert roulette, a capsule machine: a rewarded advert draws the prize at once and restarts
// the shop's 300 s cool-down, then the machine slides in, the lever turns twice, a capsule drops,
// grows in the middle and opens on the prize; confirming it grants the prize, spends one of the
// day's 8 spins (ShopRoulletCount) and clears ShopRoulletEnable until the cool-down ends. While a
// spin plays, the popup holding the panel (the shop or "CapsuleGacha") cannot be closed. The
// skip button jumps from the lever to the capsule's drop with the same prize. The prize is drawn as
// the advert starts, and owed from the advert's reward (the spin counted with it) until the
// confirmation makes it.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ICustomUpdate.h"
#include "core/rewards/OwedGrants.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "shop/popup/ShopPanel.h"
#include "shop/roullet/RewardType.h"

namespace engine::ui {
class Image;
class Text;
}
class PopupHide;

class ShopRoulletPanel : public ShopPanel, public ICustomUpdate {
 public:
  static constexpr const char* kObjectName = "ShopRoulletPanel";
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Shop/Panels/Roullet Panel";
  static constexpr int32_t kDailySpins = 8;
  static constexpr float kLeverFrameSeconds = 0.1f;
  static constexpr float kLeverPauseSeconds = 0.3f;
  // The prize: its name as id (a currency's or a gift's), its amount, the cause.
  static constexpr const char* kPrizeGrant = "RoulletPrize";
  static constexpr const char* kPrizeKind = "RoulletPrize";

  struct Prize {
    int32_t num = 0;
    RewardType type = RewardType::Currency;
    std::string name;
    double value = 1;
  };
  // One prize: coins 1..1000, fish coins 1..500, gold scoops 1..2 or one guest gift.
  static Prize Draw();
  static owed_grants::Grant PrizeGrant(const Prize& prize);
  // What a spin counts: the audit line, the shop's cool-down (saved), the mission report.
  static void Spin();
  // A prize: granted, one of the day's spins spent and the roulette closed until its cool-down ends.
  static void PayPrize(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);

  engine::ui::Text* _infoTMP = nullptr;
  std::string _infoKey;
  engine::GameObject* _machine = nullptr;
  std::vector<engine::GameObject*> _machineObjects;
  engine::ui::Image* _Lever = nullptr;
  engine::GameObject* _Head = nullptr;
  engine::GameObject* _ShowCapsule = nullptr;
  engine::GameObject* _OpenEffect = nullptr;
  engine::ui::Image* _CapsuleTop = nullptr;
  engine::ui::Image* _CapsuleBottom = nullptr;
  std::vector<engine::ui::Image*> _List_Capsules;
  std::vector<std::string> _Sprite_Capsule;
  std::vector<std::string> _Anim_Lever;
  engine::GameObject* _infoPanel = nullptr;
  engine::GameObject* _skipBtn = nullptr;
  engine::GameObject* _roulletBtn = nullptr;
  engine::GameObject* _timerBtn = nullptr;
  engine::ui::Text* _timerTMP = nullptr;
  engine::GameObject* _sold = nullptr;
  engine::ui::Text* _countTMP = nullptr;
  engine::GameObject* _rewardPanel = nullptr;
  engine::ui::Image* _rewardIcon = nullptr;
  engine::ui::Text* _rewardValueTMP = nullptr;

  RewardType _rewardType = RewardType::Currency;
  std::string _rewardName;
  int32_t _rewardNum = 0;
  double _rewardValue = 1;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Init();
  void CheckEnable();
  void ShowAD();
  // The advert was watched: the machine plays and shows the prize drawn for it.
  void CompleteAD(const Prize& prize);
  void OnSkip();
  void ConfirmReward();
  void CustomUpdate() override;

  void Init_Capsules();
  void HideUI();
  void EnableMachine();
  void DisableMachine();
  void LoopShakeCapsule();
  void DrawItems();
  // The prize shown in the capsule and kept for the confirmation's display.
  void ShowPrize(const Prize& prize);
  // The first gift of a shuffled copy of the guest-gift table; the table keeps its order.
  static std::string GetGiftName();
  void SetReward();

  void Move_Machine();
  void Shake_Capsule();
  void Open_CapsuleHead();
  void MovetoCenter_Capsule();
  void Open_Capsule();
  void ShowReward();

  bool IsSpinning() const { return _spinning; }
  // Builds the panel object (the shop's tab and the capsule popup share it).
  static std::unique_ptr<engine::GameObject> Build();
  static void Register();

 private:
  engine::Routine AnimRotate_Lever();
  engine::Routine AfterSeconds(float seconds, void (ShopRoulletPanel::*next)());
  void StopFlow();
  void SetHideable(bool hideable);

  engine::Handle<PopupHide> _popup;
  engine::Handle<engine::GameObject> _hideBtn;
  engine::RoutineHandle _leverRoutine;
  engine::RoutineHandle _flowRoutine;
  bool _spinning = false;
};
