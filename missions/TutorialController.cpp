/*
 * Chooses which tutorial step runs, starts it, and keeps the saved lines consistent from one
 * launch to the next. Start queues CheckTutorialClear, which corrects the line records, reopens
 * unfinished lessons from their beginning and notes the steps whose records must be restored. The
 * lesson then begins at once, or from CustomUpdate when the popups are gone. NextTutorial runs a
 * queued sequence first and otherwise looks for the first step that is open and due. Starting a
 * step uses up its entry in _replaying and in the list saved on the device.
 */
#include "missions/TutorialController.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/GameObject.h"
#include "core/UpdateManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/io/Preferences.h"
#include "engine/text/Split.h"
#include "missions/TutorialBase.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Tutorial.h"

namespace {

constexpr int kLastFreeStart = 140;
constexpr int kLastFreeEnd = 210;

// A code without a record counts as not clear.
bool IsCleared(std::string_view code) {
  auto record = DataFinder::General().FindClientTutorialCodeNameBy(code);
  return record && record->Clear;
}

bool SevenThreeClear() { return IsCleared("Tutorial_07_Content_03"); }

// The steps a replay has still to restore, kept on the device as their numbers joined by ",": the
// check's reset is saved before the steps start, and a start cut in between finds the range's
// lines all open (nothing tells it the lesson had begun) while the town still holds what the
// first run made.
constexpr const char* kReplayingPref = "TutorialReplaying";

std::set<std::string> PendingRestores() {
  std::set<std::string> steps;
  for (const std::string& step : engine::text::Split(engine::PlayerPrefs::GetString(kReplayingPref), ','))
    if (!step.empty()) steps.insert(step);
  return steps;
}

void KeepPendingRestores(const std::set<std::string>& steps) {
  std::vector<std::string> list(steps.begin(), steps.end());
  const std::string text = engine::text::Join(list, ",");
  // The set is sorted, so the same steps give the same text, such as "03,05", and an unchanged set
  // costs no write.
  if (text == engine::PlayerPrefs::GetString(kReplayingPref)) return;
  if (text.empty()) engine::PlayerPrefs::DeleteKey(kReplayingPref);
  else engine::PlayerPrefs::SetString(kReplayingPref, text);
}

}  // namespace

const std::vector<std::pair<int, int>>& TutorialController::ResetRanges() { return TutorialLessonRanges(); }

void TutorialController::Awake() {
  Managers::Tutorial().Controller = this;
  _tutorialBaseList.clear();
  // NextTutorial tries the steps in the order kept here.
  for (TutorialBase* step : gameObject()->GetComponents<TutorialBase>()) _tutorialBaseList.emplace_back(step);
}

void TutorialController::Start() {
  Managers::Updater().RegisterCustomUpdate(this);
  engine::Handle<TutorialController> self(this);
  // A handle, because the controller may be destroyed before the queue runs.
  Managers::Game().AfterStartQueue_02.push_back([self] {
    if (TutorialController* controller = self.Get()) controller->CheckTutorialClear();
  });
}

void TutorialController::OnDestroy() { Managers::Updater().RemoveCustomUpdate(this); }

void TutorialController::CustomUpdate() {
  if (_startWaiting && !Managers::UI().AnyPopupVisible()) {
    _startWaiting = false;
    Managers::Tutorial().NextTutorial(true);
  }
  if (TutorialBase* step = _curTutorialBase.Get()) step->Execute();
  // The handle is read again because Execute may have ended the step or made another one current.
  if (TutorialBase* step = _curTutorialBase.Get()) step->FixedExecute();
}

void TutorialController::SaveRecords() { Managers::Data().Save(StorableDataType::Tutorial, false); }

void TutorialController::CheckTutorialClear() {
  auto& records = Managers::Data().Client_TutorialList;
  Managers::Tutorial().WriteTrace("CheckTutorialClear");
  _startUpChecked = true;
  // Comes before the search for finished lessons, so that a lesson with a step left undone has an
  // open line by then and is not taken for finished.
  ReopenUndoneSteps();

  // A range whose saved lines are all clear is finished: its fresh lines join it as clear.
  ClearNewLinesOfFinishedLessons(records, [](const Json_Client_Tutorial& line) {
    Managers::Tutorial().WriteTrace("finished lesson: line " + std::to_string(line.Index) + " marked clear");
  });
  const auto& ranges = ResetRanges();

  // Fills _keptClear, which ResetTutorial reads during the walk below. It also runs before begun
  // is gathered, so a line it clears marks its range as begun.
  KeepDoneStepsClear();

  const bool inTown = Managers::Scene().CurrentSceneType == SceneType::Main;
  // The ranges that had a line clear before the walk: a reset of one of them replays a begun lesson.
  std::set<std::size_t> begun;
  for (const auto& record : records)
    if (record && record->Clear)
      for (std::size_t r = 0; r < ranges.size(); ++r)
        if (record->Index >= ranges[r].first && record->Index < ranges[r].second) begun.insert(r);
  bool start = false;
  std::set<int> traced;
  std::set<std::size_t> replayed;
  std::set<std::size_t> reset;
  // A reset opens lines further on in the range, and each of those met here resets the range again
  // with the same result; traced keeps that to one trace. When the reset closes the last range
  // instead, its remaining lines are skipped as clear.
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto record = records[i];
    if (!record || record->Clear) continue;
    for (std::size_t r = 0; r < ranges.size(); ++r) {
      const auto [first, end] = ranges[r];
      if (record->Index < first || record->Index >= end) continue;
      const bool lastFree = first == kLastFreeStart && end == kLastFreeEnd;
      start = lastFree ? !SevenThreeClear() : true;
      if (!inTown) continue;
      ResetTutorial(first, end);
      reset.insert(r);
      // A range with no clear line is a first run with nothing to restore, and a last range just
      // closed is not replayed.
      if (begun.count(r) && !(lastFree && SevenThreeClear())) replayed.insert(r);
      if (traced.insert(first).second)
        Managers::Tutorial().WriteTrace("reset " + std::to_string(first) + " to " + std::to_string(end));
    }
  }
  // Outside the town only the set in memory is emptied; the saved list stays, so a later check in
  // the town still finds the waiting steps.
  if (inTown) MarkReplaying(replayed, reset);
  else _replaying.clear();
  if (start) StartWhenUncovered();
  SaveRecords();
}

void TutorialController::StartWhenUncovered() {
  // The other scenes show their own screen as a popup (the resident's house): there the lesson
  // starts at once.
  if (Managers::Scene().CurrentSceneType != SceneType::Main || !Managers::UI().AnyPopupVisible()) {
    Managers::Tutorial().NextTutorial(true);
    return;
  }
  // A popup the start opened (a level-up bonus left open, a gacha level-up) covers the town: the
  // lesson starts once every popup is closed, unless another road moves the tutorial on first.
  std::string open;
  for (engine::GameObject* popup : Managers::UI().Popups().VisiblePopups())
    open += (open.empty() ? "" : ", ") + popup->name();
  Managers::Tutorial().WriteTrace("the lesson waits for the open popups: " + open);
  // CustomUpdate polls for this flag, and NextTutorial clears it, so a tutorial moved on by
  // another road is not started a second time.
  _startWaiting = true;
}

bool TutorialController::IsReplaying(const TutorialBase& step) const {
  return _replaying.count(step.TutorialNum()) > 0;
}

void TutorialController::MarkReplaying(const std::set<std::size_t>& replayed, const std::set<std::size_t>& reset) {
  // A range reset again before its replay restored every step goes on replaying those steps.
  const std::set<std::string> pending = PendingRestores();
  _replaying.clear();
  const auto& ranges = ResetRanges();
  const GeneralDataHandler& general = DataFinder::General();
  const auto inAny = [&](const std::set<std::size_t>& of, int index) {
    return std::any_of(of.begin(), of.end(),
                       [&](std::size_t r) { return index >= ranges[r].first && index < ranges[r].second; });
  };
  for (const auto& handle : _tutorialBaseList) {
    TutorialBase* step = handle.Get();
    if (!step) continue;
    const bool waiting = pending.count(step->TutorialNum()) > 0;
    for (int line = 0;; ++line) {
      auto record = general.FindClientTutorialCodeNameBy(step->ContentCode(line));
      if (!record) break;
      // If a cut start left the lines of step "05" all open, its range is in reset but not in
      // replayed; the step still qualifies when the saved list holds "05". One such line is
      // enough.
      if (!inAny(replayed, record->Index) && !(waiting && inAny(reset, record->Index))) continue;
      _replaying.insert(step->TutorialNum());
      Managers::Tutorial().WriteTrace("replaying " + step->TutorialNum());
      break;
    }
  }
  // Replaces the saved list, so a waiting step with no line in a reset range drops out of it.
  KeepPendingRestores(_replaying);
}

void TutorialController::KeepDoneStepsClear() {
  _keptClear.clear();
  const GeneralDataHandler& general = DataFinder::General();
  for (const auto& handle : _tutorialBaseList) {
    TutorialBase* step = handle.Get();
    if (!step || !step->IsDoneForGood()) continue;
    for (int line = 0;; ++line) {
      auto record = general.FindClientTutorialCodeNameBy(step->ContentCode(line));
      if (!record) break;
      // Lines already clear are recorded too, otherwise a reset of their range would open them.
      _keptClear.insert(record->Index);
      if (record->Clear) continue;
      record->Clear = true;
      Managers::Tutorial().WriteTrace("done for good: line " + std::to_string(record->Index) + " marked clear");
    }
  }
}

void TutorialController::ReopenUndoneSteps() {
  const GeneralDataHandler& general = DataFinder::General();
  for (const auto& handle : _tutorialBaseList) {
    TutorialBase* step = handle.Get();
    if (!step || !step->IsClear() || !step->IsLeftUndone()) continue;
    std::shared_ptr<Json_Client_Tutorial> last;
    for (int line = 0;; ++line) {
      auto record = general.FindClientTutorialCodeNameBy(step->ContentCode(line));
      if (!record) break;
      last = record;
    }
    // A step without lines also passes IsClear, and has nothing to open.
    if (!last) continue;
    last->Clear = false;
    Managers::Tutorial().WriteTrace("left undone: line " + std::to_string(last->Index) + " opened again");
  }
}

void TutorialController::ResetTutorial(int startId, int endId) {
  // Decided once before the loop, so the whole range gets one answer even if the loop rewrites the
  // line it is read from.
  const bool clear = startId == kLastFreeStart && endId == kLastFreeEnd && SevenThreeClear();
  for (const auto& record : Managers::Data().Client_TutorialList)
    if (record && record->Index >= startId && record->Index < endId)
      record->Clear = clear || _keptClear.count(record->Index) > 0;
}

void TutorialController::NextTutorial(bool isReset) {
  _startWaiting = false;
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.TutorialQueue.empty()) {
    // Taken off the queue before it runs: the sequence may call NextTutorial itself, and an entry
    // still in front would run again.
    std::function<void()> action = std::move(tutorial.TutorialQueue.front());
    tutorial.TutorialQueue.pop_front();
    if (action) action();
    SaveRecords();
    return;
  }
  for (const auto& handle : _tutorialBaseList) {
    TutorialBase* step = handle.Get();
    // Condition is asked only of steps with an open line, and the first step that is due wins.
    if (!step || step->IsClear() || !step->Condition()) continue;
    tutorial.StartTutorial(step, isReset);
    SaveRecords();
    return;
  }
  if (tutorial.FirstTutorialEnd) {
    tutorial.EndTutorial();
  } else {
    // Set before the call, so a NextTutorial made from inside it takes the EndTutorial branch.
    tutorial.FirstTutorialEnd = true;
    tutorial.FirstEndTutorial();
  }
}

void TutorialController::StartTutorial(TutorialBase* tutorialBase, bool isReset) {
  if (!tutorialBase) return;
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.WriteTrace("StartTutorial " + tutorialBase->TutorialNum() + (isReset ? " reset" : ""));
  tutorial.IsTutorial = true;
  Managers::Observer().eStartTutorial.Invoke();
  _curTutorialBase = tutorialBase;
  // A step of a replayed range restores its records at its first start, with or without the flag.
  const bool replaying = _replaying.erase(tutorialBase->TutorialNum()) > 0;
  if (replaying) KeepPendingRestores(_replaying);
  // With isReset, Init does the restoring itself. The erase above limits this to the step's first
  // start in a replay.
  if (replaying && !isReset) {
    tutorial.WriteTrace("Restore " + tutorialBase->TutorialNum());
    tutorialBase->Restore();
  }
  tutorialBase->Init(isReset);
  // Init may have destroyed the step or made another current, so Enter goes to whichever is
  // current now.
  if (TutorialBase* current = _curTutorialBase.Get()) current->Enter();
}

void TutorialController::StartTutorial(int num) {
  const std::string text = std::to_string(num);
  for (const auto& handle : _tutorialBaseList)
    if (TutorialBase* step = handle.Get(); step && step->TutorialNum() == text) {
      // Neither IsClear nor Condition is asked, so a step already done starts as well.
      StartTutorial(step, true);
      return;
    }
}

void TutorialController::TouchedScreen() {
  // Lifted before the action runs, so that a block the action sets stays in place.
  SetIsTouchBlock(false);
  TutorialManager& tutorial = Managers::Tutorial();
  // Unlike NextTutorial, a touch with nothing queued does not look for a new step.
  if (tutorial.TutorialQueue.empty()) return;
  std::function<void()> action = std::move(tutorial.TutorialQueue.front());
  tutorial.TutorialQueue.pop_front();
  if (action) action();
}

void TutorialController::SetTutorialSkip(bool active) {
  if (engine::GameObject* skip = _tutorialSkip.Get()) skip->SetActive(active);
}

void TutorialController::StartTutorialSkip() { Managers::Tutorial().StartTutorialSkip(); }

void TutorialController::SetIsTouchBlock(bool value) {
  _isTouchBlock = value;
  if (engine::GameObject* block = _touchBlock.Get()) block->SetActive(value);
}
