#pragma once
// The remodel tab of "Remodeling": the summed level of the found stations against the requirement
// of 100, the Chur reward of a remodel now, the remodels left today (five a day) and, after a
// remodel made here, the half-hour cool-down "RemodelingCoolTime" that an advert can skip.
//
// Refreshed when it is shown, at every daily reset and when the cool-down completes:
// - no remodel yet (Count_Remodeling <= 0): the normal button only, grey below the requirement;
// - none left today: the countdown to the daily reset, no buttons;
// - cooling down: the remaining time, no buttons;
// - otherwise both buttons, grey below the requirement (a grey tap opens nothing).
// A premium remodel asks the server for "Premium_Remodeling" (500 diamonds) with the player row;
// one request at a time: a confirm while one waits sends nothing.
#include <string>

#include "core/ICustomUpdate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TimeKeeper;
namespace engine::ui {
class Image;
class Text;
}

class RemodelingPanel : public engine::Component, public ICustomUpdate {
 public:
  static constexpr int kReqLevel = 100;
  static constexpr int kHalfHour = 1800;
  static constexpr const char* kSavedTimeName = "RemodelingCoolTime";
  static constexpr int kDailyRemodels = 5;
  static constexpr int kPrice = 500;
  static constexpr const char* kPremiumType = "Premium_Remodeling";
  static constexpr const char* kGreenFormat = "<color=#00B050>{0}</color>/{1}";
  static constexpr const char* kRedFormat = "<color=#FE7B7B>{0}</color>/{1}";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void CustomUpdate() override;

  void Init();
  void SetButtons();
  void SetTimeKeeper();
  void UpdateText();
  void UpdateReward();
  void UpdateTimeText();

  // The normal (false) and premium (true) buttons: the confirmation, while a remodel is allowed.
  void OnRemodeling(bool isPremium);
  // The cool-down skip button.
  void OnSkipTimer();
  void TryRemodeling(bool isPremium);
  void RemodelingComplete();
  // The skip advert: the whole cool-down counts as elapsed.
  void ReduceTimer();

  double RewardValue() const { return _rewardValue; }
  int CookwareLv() const { return _cookwareLv; }
  bool IsRequesting() const { return _isRequesting; }
  TimeKeeper* Keeper();
  // The panel of the open town, if one exists.
  static RemodelingPanel* Current();

  engine::ui::Image* _remodelBtn = nullptr;
  engine::ui::Image* _premiumBtn = nullptr;
  engine::ui::Text* _reqLevTMP = nullptr;
  engine::ui::Text* _rewardValueTMP = nullptr;
  engine::ui::Text* _countRemodelableTMP = nullptr;
  engine::ui::Text* _timeTMP = nullptr;
  engine::ui::Text* _dailyTimeTMP = nullptr;
  engine::GameObject* _dailyTimer = nullptr;
  engine::GameObject* _timerObject = nullptr;
  std::string _gray = "Btn_Gray";
  std::string _remodelSprite = "Btn_Remodeling";
  std::string _premiumSprite = "Btn_Remodeling_Premium";

 private:
  void ShowButtons(bool shown);
  void SubscribeKeeper();

  TimeKeeper* _timeKeeper = nullptr;
  bool _isPremium = false;
  int _cookwareLv = 0;
  double _rewardValue = 0;
  bool _isRequesting = false;
  bool _isUpdating = false;
};
