#pragma once
// "Remodeling_Fever", the balloon fever that pays a remodel: after the opening show and a lead-in
// of 1 s, balloons (at most 40, 0.05 to 0.2 s apart) rise for 10 s; each break adds six minutes of
// the stations' income (a critical break more), and the fever ends at 10 breaks or when the time
// runs out (in the fever tutorial only by breaks). The result popup's close ends the remodel.
//
// Ending the remodel: the fever closes, and 1 s later (touches blocked meanwhile) the coins and
// the Chur are credited and, with them, the player row's step is applied and saved: the pending
// mark cleared, Count_Remodeling raised and Count_DailyRemodelingable lowered. A stop before that
// keeps the reward pending, so the next return shows the fever again. The back key does nothing.
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/math/BigNumber.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"

class Box_RemodelingBalloon;
class RemodelingFeverTutorialHandler;

class Popup_Remodeling_Fever : public SystemPopup {
 public:
  static constexpr float kLeadIn = 1.0f;
  static constexpr float kPlayTime = 10.0f;
  static constexpr int kMaxBalloons = 40;
  static constexpr float kMinPause = 0.05f;
  static constexpr float kMaxPause = 0.2f;
  static constexpr int kBalloonGoal = 10;
  static constexpr int kIncomeMinutes = 6;
  static constexpr float kCreditDelay = 1.0f;

  Popup_Remodeling_Fever() : SystemPopup("Remodeling_Fever") {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void UpdateBalloonCount();
  void PauseBalloon();
  void ResumeBalloon();
  void OnComplete();
  void CheckResultBonusCoin();
  // Ends the remodel (the result popup's close).
  void OnHide() override;

  int BalloonCount() const { return _balloonCount; }
  const std::vector<Box_RemodelingBalloon*>& BalloonLists() const { return _balloonLists; }
  engine::GameObject* CoinIcon() const { return _coinIcon; }
  const engine::BigNumber& CoinValue() const { return _coinValue; }
  const engine::BigNumber& ChurValue() const { return _churValue; }
  float PlayTime() const { return _playTime; }
  bool IsStarted() const { return _start; }
  bool IsPaused() const { return _isPause; }
  bool IsComplete() const { return _isComplete; }
  // The analytics event of the n-th remodel.
  static std::string RemodelEventName(int n);
  static void Register();

  RemodelingFeverTutorialHandler* _tutorialHandler = nullptr;
  engine::GameObject* _light = nullptr;
  engine::GameObject* _stage = nullptr;
  engine::GameObject* _cat = nullptr;
  engine::GameObject* _catAnimation = nullptr;
  engine::GameObject* _leftBalloon = nullptr;
  engine::GameObject* _rightBalloon = nullptr;
  engine::Transform* _stagePos = nullptr;
  engine::Transform* _catPos = nullptr;
  engine::GameObject* _contentText = nullptr;
  engine::ui::Text* _balloonCountTMP = nullptr;
  engine::ui::Image* _timerFill = nullptr;
  engine::ui::Text* _timerTMP = nullptr;
  engine::GameObject* _balloonContent = nullptr;
  engine::Transform* _balloonTransform[4] = {};  // top, bottom, left, right
  engine::GameObject* _coinIcon = nullptr;
  engine::ui::Text* _coinTMP = nullptr;

 private:
  engine::Routine OpeningShow();
  engine::Routine BalloonRoutine();
  Box_RemodelingBalloon* TakeBalloon();
  void FillResult();

  std::vector<Box_RemodelingBalloon*> _balloonLists;
  engine::BigNumber _coinValue;
  engine::BigNumber _churValue;
  int _balloonCount = 0;
  int _made = 0;
  float _playTime = kPlayTime;
  std::string _timeText;
  bool _start = false;
  bool _isPause = false;
  bool _isComplete = false;
  engine::RoutineHandle _routine;
};
