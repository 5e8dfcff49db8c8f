#pragma once
// The tutorial gate: whether a step runs, the keys the running step admits (a list: a key added
// twice needs two removals), the running step's queue of pending actions, and the guidance
// widgets (touch guides, guide text, drag guide, highlight, notice). Step starts and advances
// go to the controller of the current scene; without one they do nothing.
//
// Every AddKey, DeleteKey, NextTutorial and queued action run is written to the manager's own
// trace (Trace(), and the trace listener), apart from the game log.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "missions/TutorialKey.h"

class TutorialController;
class TutorialBase;
class TutorialNotice;
class HighlightArea;
class UI_TutorialGuideText;
class UI_TouchGuide;
class UI_DragGuide;
class TouchGuide;

// The side from which the hand of a touch guide points.
enum class TouchGuideDir : int { Top = 0, Bottom = 1, Left = 2, Right = 3 };

class TutorialManager {
 public:
  static constexpr const char* kTouchGuideName = "UI_TouchGuide";
  static constexpr const char* kGuideTextName = "UI_TutorialGuideText";
  static constexpr const char* kDragGuideName = "UI_DragGuide";

  // ---- scene parts that register themselves
  engine::Handle<TutorialController> Controller;
  engine::Handle<TutorialNotice> Notice;
  engine::Handle<::HighlightArea> HighlightArea;

  // Pending actions of the running step; NextTutorial runs one per call.
  std::deque<std::function<void()>> TutorialQueue;
  // Touch guides shown under a non-empty name.
  std::map<std::string, engine::Handle<TouchGuide>> TouchGuideDict;

  bool IsTutorial = false;
  // The end leaves out the device guide and the offline reward sequence.
  bool IsTutorialPopupable = false;
  // The tutorial has ended once in this run.
  bool FirstTutorialEnd = false;
  // The player skipped the tutorial.
  bool TutorialSkip = false;

  // ---- gate
  // Whether key is in the active list (whether or not a step runs).
  bool ContainsKey(TutorialKey key) const;
  // The same answer, and a touch effect at the pointer: Sole when active, Warning when not.
  bool ContainsKeyByTouch(TutorialKey key) const;
  // Outside a tutorial true; during one the warning effect and false.
  bool ShowWarningIconIfTutorial() const;
  // Appends key, even when it is present already.
  void AddKey(TutorialKey key);
  // Removes the first entry equal to key.
  void DeleteKey(TutorialKey key);
  const std::vector<TutorialKey>& Keys() const { return _keyList; }

  // ---- steps
  void StartTutorial(TutorialBase* tutorialBase, bool isReset);
  // Starts with isReset the step whose number text is num's decimal text; the keys are emptied
  // even when none matches.
  void StartTutorial(int num);
  // Shows the notice, then the controller's next action, next due step or end.
  void NextTutorial(bool isReset);
  // Calls of NextTutorial in this run.
  int NextTutorialCount() const { return _nextCount; }
  // The full end and the short end (no device guide, offline reward or bus).
  void EndTutorial();
  void FirstEndTutorial();
  // Marks one content line clear, saves, sends the line's analytics milestones.
  void CheckTutorialClear(std::string_view content);
  // The skip button's state, forwarded to the controller.
  void SetTutorialSkip(bool active);
  bool IsTutorialSkipShown = false;
  // The skip button's action: the dialogue skips ahead.
  void StartTutorialSkip();
  // The milestones a content line sends when it turns clear (empty for other lines).
  static std::vector<std::string_view> ClearEvents(std::string_view content);

  // ---- what a lesson keeps across restarts
  // A lesson's own number under a key (0 when none), kept in the saved-time records ("Lesson_" +
  // key) and saved at once: what it has handed out, how far it has come.
  int32_t LessonMark(std::string_view key) const;
  void SetLessonMark(std::string_view key, int32_t value);
  // What a lesson hands out for the player to use in it (the fish coins of the resident set's
  // draw, the piece the delivery lesson's order takes, the cafe lesson's coffee beans, the fish
  // coins of the land lesson's present) is handed out once however often its step replays:
  // TakeLessonGrant marks the grant and is true only when it was not marked yet.
  static constexpr const char* kResidentSetFishCoins = "ResidentSetFishCoins";
  static constexpr const char* kResidentPresentFishCoins = "ResidentPresentFishCoins";
  static constexpr const char* kDeliveryPiece = "DeliveryPiece";
  static constexpr const char* kCafeCoffeeBeans = "CafeCoffeeBeans";
  bool TakeLessonGrant(std::string_view key);
  bool LessonGrantTaken(std::string_view key) const { return LessonMark(key) > 0; }

  // ---- guidance
  void ShowTouchGuide(engine::GameObject* target, float spacing, float size, float offsetX, float offsetY,
                      std::string_view key, bool autoHide, bool camLock, bool showHand, TouchGuideDir dir);
  void HideTouchGuide(bool isGuide);
  void ShowGuideText(engine::Vector3 pos, int index);
  void ShowGuideTextWithAnchor(engine::Vector3 pos, int index);
  void ShowGuideTextWithTarget(engine::GameObject* target, int index, float offsetX, float offsetY);
  void HideGuideText();
  void ShowDragGuide(engine::Vector3 startPos, engine::Vector3 endPos, const std::string& spriteName, float size);
  // The same from one object's position to another's; the guide keeps the two objects.
  void ShowDragGuide(engine::GameObject* from, engine::GameObject* to, const std::string& spriteName, float size);
  void HideDragGuide();
  void StartHighlight(engine::GameObject* target, engine::Vector2 size);
  void StartHighlight(engine::Vector3 position, engine::Vector2 size);
  void StopHighlight();
  void HideNotice();
  // Forgets the looked-up widgets and the notice (scene change).
  void Clear();

  // ---- trace
  const std::vector<std::string>& Trace() const { return _trace; }
  void ClearTrace() { _trace.clear(); }
  void SetTraceListener(std::function<void(const std::string&)> listener) { _traceListener = std::move(listener); }
  void WriteTrace(std::string line);

 private:
  // The shared part of both ends: the end's first seven steps.
  void EndCommon();
  UI_TutorialGuideText* GuideTextUI();

  std::vector<TutorialKey> _keyList;
  engine::Handle<UI_TutorialGuideText> _tutorialGuideTextUI;
  engine::Handle<UI_TouchGuide> _touchGuideUI;
  engine::Handle<engine::GameObject> _touchGuideObject;
  engine::Handle<UI_DragGuide> _dragGuideUI;
  int _nextCount = 0;
  std::vector<std::string> _trace;
  std::function<void(const std::string&)> _traceListener;
};
