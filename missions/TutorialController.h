#pragma once
// The scene side of the tutorial: registers as TutorialManager::Controller, holds the steps (the
// TutorialBase components of its own object, in component order), runs the start-up check on
// the scene's second start-up queue, chooses and starts steps, runs the current step's
// per-frame hooks, and owns the full-screen touch blocker and the skip button. A lesson the check
// starts in the town while a popup of the start is open waits until every popup is closed.
//
// The start-up check replays a range of lines when one of its lines is not clear, except that a
// range whose saved lines (rows that came from the player's save, not fresh defaults) are all
// clear counts as finished: lines new in the table are marked clear there and nothing replays,
// so a finished player's progress is never restored away.
//
// A range the check replays restores every step in it, not only the first: the first step after
// the check starts with the reset flag, and each other step of a replayed range (one that had a
// line clear before the reset) runs its Restore at its first start in this scene, whatever flag
// starts it. So a lesson cut off in any of its steps is replayed from a town put back as each
// step expects. A step done for good (TutorialBase::IsDoneForGood) keeps its lines clear through
// the check and its resets; a step left undone (TutorialBase::IsLeftUndone) has its last line
// opened before the check, so its range replays.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/ICustomUpdate.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"

class TutorialBase;

class TutorialController : public engine::Component, public ICustomUpdate {
 public:
  engine::Handle<engine::GameObject> _touchBlock;
  engine::Handle<engine::GameObject> _tutorialSkip;

  template <class V>
  void Visit(V& v) {
    v("_touchBlock", _touchBlock);
    v("_tutorialSkip", _tutorialSkip);
  }

  // The reset ranges of the start-up check, [start, end) of line Index values, in order.
  static const std::vector<std::pair<int, int>>& ResetRanges();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void CustomUpdate() override;

  // The start-up check.
  void CheckTutorialClear();
  // Every line of [startId, endId) becomes not clear, except [140, 210), which becomes clear
  // once "Tutorial_07_Content_03" is clear, and the lines of steps done for good. Nothing is saved.
  void ResetTutorial(int startId, int endId);
  // The next queued action, else the first due step, else the end (short the first time).
  void NextTutorial(bool isReset);
  void StartTutorial(TutorialBase* tutorialBase, bool isReset);
  void StartTutorial(int num);
  // The touch blocker's action: hides it and runs the first queued action.
  void TouchedScreen();
  void SetTutorialSkip(bool active);
  void StartTutorialSkip();

  bool IsTouchBlock() const { return _isTouchBlock; }
  // The start-up check has run in this scene.
  bool StartUpChecked() const { return _startUpChecked; }
  // The start-up check's lesson waits for the popups open at the start to close.
  bool StartWaiting() const { return _startWaiting; }
  void SetIsTouchBlock(bool value);

  TutorialBase* CurrentTutorial() const { return _curTutorialBase.Get(); }
  // The step (by number) lies in a range the start-up check replayed and has not started since.
  bool IsReplaying(const TutorialBase& step) const;
  const std::vector<engine::Handle<TutorialBase>>& Steps() const { return _tutorialBaseList; }

 private:
  void SaveRecords();
  // The start-up check's NextTutorial(true): at once, or once no popup is open.
  void StartWhenUncovered();
  // Marks clear the lines of the steps done for good and keeps them so through the resets.
  void KeepDoneStepsClear();
  // Opens the last line of each step left undone (TutorialBase::IsLeftUndone).
  void ReopenUndoneSteps();
  // Takes the steps with a line in one of the replayed ranges (indexes into ResetRanges), and the
  // steps of a range reset now whose restore an earlier check left waiting; keeps them on the
  // device until each has started.
  void MarkReplaying(const std::set<std::size_t>& replayed, const std::set<std::size_t>& reset);

  // The numbers of the steps of the replayed ranges that have not started since the check.
  std::set<std::string> _replaying;
  // The lines of the steps done for good, which a reset leaves clear.
  std::set<int> _keptClear;
  bool _isTouchBlock = false;
  bool _startUpChecked = false;
  bool _startWaiting = false;
  engine::Handle<TutorialBase> _curTutorialBase;
  std::vector<engine::Handle<TutorialBase>> _tutorialBaseList;
};
