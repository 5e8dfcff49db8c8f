/*
 * Leads the player through buying and wearing one decoration as a chain of routines. Each Prompt
 * routine waits for the result of the previous action, moves the guide to the next target and
 * starts its successor, so the order lives in these calls and not in a step counter. They share
 * _changed, the record of touch flags taken away, and _guiding, which tells OnDisable that a
 * lesson was running. Closing the popup runs GiveBack and may start the next tutorial step.
 */
#include "remodeling/cycle/RemodelingTutorialHandler.h"

#include <algorithm>
#include <functional>

#include "core/Managers.h"
#include "core/widgets/scroll/ScrollViewController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "remodeling/cycle/Popup_Remodeling.h"
#include "remodeling/deco/Box_RemodelingDecoDetail.h"
#include "remodeling/deco/Box_RemodelingDecoTap.h"
#include "remodeling/deco/RemodelingDecoPanel.h"

namespace {

// Managers is tested first because OnDisable also asks this while the scene is being torn down.
bool DecoLesson() { return Managers::Instance() && Managers::Tutorial().ContainsKey(TutorialKey::RemodelingDeco); }

void HideGuides() {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.HideDragGuide();
  tutorial.HideTouchGuide(false);
}

}  // namespace

void RemodelingTutorialHandler::Awake() { _popup = gameObject()->GetComponent<Popup_Remodeling>(); }

void RemodelingTutorialHandler::OnEnable() { StartRoutine(FirstFrame()); }

engine::Routine RemodelingTutorialHandler::FirstFrame() {
  // Lets the rest of the opening frame run before the lesson looks at the tutorial key and the
  // popup.
  co_await engine::NextFrame();
  if (DecoLesson()) StartCategoryTouchTutorial();
}

void RemodelingTutorialHandler::OnDisable() {
  // Read before GiveBack, which clears the flag.
  const bool guided = _guiding;
  GiveBack();
  // Only a close of the popup goes on, not the end of the scene around it.
  Popup_Remodeling* popup = _popup.Get();
  if (!guided || !popup || !popup->IsHiding() || !DecoLesson()) return;
  Managers::Tutorial().StartTutorial(kNextStep);
}

// Puts back the flags stored by TouchBlock, skipping graphics that no longer exist. Without a
// lesson _changed is empty, so no touch flag is altered.
void RemodelingTutorialHandler::GiveBack() {
  _guiding = false;
  for (auto& [graphic, flag] : _changed)
    if (engine::ui::Graphic* g = graphic.Get()) g->raycastTarget = flag;
  _changed.clear();
  if (_hideBtn) _hideBtn->SetActive(true);
  for (ScrollViewController* list : {_tapScrollView, _detailScrollView})
    if (list) list->SetScrollable(true);
}

void RemodelingTutorialHandler::TouchBlock(engine::GameObject* target) {
  if (!target) return;
  for (engine::ui::Graphic* g : target->GetComponentsInChildren<engine::ui::Graphic>(true)) {
    // Only the first flag seen is stored. If a graphic is blocked twice, its flag is already false
    // the second time, and storing that would leave it dead after GiveBack.
    const bool seen = std::any_of(_changed.begin(), _changed.end(), [g](const auto& entry) { return entry.first.Get() == g; });
    if (!seen) _changed.emplace_back(engine::Handle<engine::ui::Graphic>(g), g->raycastTarget);
    g->raycastTarget = false;
  }
}

void RemodelingTutorialHandler::TouchUnblock(engine::GameObject* target) {
  if (!target) return;
  // Leaves the entries in _changed, so a graphic that took no touches before the lesson is
  // switched off again by GiveBack.
  for (engine::ui::Graphic* g : target->GetComponentsInChildren<engine::ui::Graphic>(true)) g->raycastTarget = true;
}

void RemodelingTutorialHandler::JumpTo(ScrollViewController* list, engine::GameObject* entry,
                                       std::function<void()> next) {
  if (!list || !entry) {
    next();
    return;
  }
  // The entry's place among its siblings serves as its list index, so the list's order must match
  // the order of the child objects.
  list->ScrollToIndex(static_cast<int>(entry->GetSiblingIndex()), -1, std::move(next));
}

void RemodelingTutorialHandler::Point(engine::GameObject* target, int guideText, float dx, float dy) {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.ShowTouchGuide(target, 1, 1, 0, 0, {}, false, false, true, TouchGuideDir::Right);
  tutorial.ShowGuideTextWithTarget(target, guideText, dx, dy);
}

// Gives null when no activated box has the code name; each routine that calls it then ends without
// a further prompt.
Box_RemodelingDecoDetail* RemodelingTutorialHandler::FindDecoration() const {
  if (!_decoPanel) return nullptr;
  for (const auto& handle : _decoPanel->BoxDetailList())
    if (Box_RemodelingDecoDetail* box = handle.Get(); box && box->IsActivated && box->CodeName() == kDecoration)
      return box;
  return nullptr;
}

void RemodelingTutorialHandler::StartCategoryTouchTutorial() { StartRoutine(PromptCategoryTouch()); }

engine::Routine RemodelingTutorialHandler::PromptCategoryTouch() {
  _guiding = true;
  if (_hideBtn) _hideBtn->SetActive(false);
  // Touches are blocked before the wait, so nothing under these objects can be tapped while the
  // opening animation plays.
  for (engine::GameObject* target : _touchBlockObjects) TouchBlock(target);
  while (_popup && _popup->IsPlayingAnimation) co_await engine::NextFrame();
  Point(_categoryBtn, 702, -500, -400);
  // Starts at once; the next routine does its own waiting, until the decoration panel has type
  // boxes.
  StartOuterWallTapTutorial();
}

void RemodelingTutorialHandler::StartOuterWallTapTutorial() { StartRoutine(PromptOuterWallTapTouch()); }

engine::Routine RemodelingTutorialHandler::PromptOuterWallTapTouch() {
  while (!_decoPanel || _decoPanel->BoxTapList().empty()) co_await engine::NextFrame();
  if (_tapScrollView) _tapScrollView->SetScrollable(false);
  Box_RemodelingDecoTap* wall = nullptr;
  for (const auto& handle : _decoPanel->BoxTapList()) {
    Box_RemodelingDecoTap* box = handle.Get();
    if (!box) continue;
    // Every box is blocked, the outer wall included. The wall is freed only in the callback after
    // the scroll, so it cannot be tapped while the list is moving.
    TouchBlock(box->gameObject());
    if (box->IsActivated && box->Type == RemodelingDecoType::OuterWall) wall = box;
  }
  if (!wall) co_return;
  // The scroll may finish after the popup or the box is gone, so the callback holds handles and
  // stops if either is missing.
  engine::Handle<RemodelingTutorialHandler> self(this);
  engine::Handle<Box_RemodelingDecoTap> target(wall);
  JumpTo(_tapScrollView, wall->gameObject(), [self, target] {
    RemodelingTutorialHandler* me = self.Get();
    Box_RemodelingDecoTap* box = target.Get();
    if (!me || !box) return;
    me->TouchUnblock(box->gameObject());
    // Clears the previous prompt before Point shows the new one.
    HideGuides();
    Point(box->gameObject(), 703, -500, -250);
    me->StartDecoPurchaseTutorial();
  });
}

void RemodelingTutorialHandler::StartDecoPurchaseTutorial() { StartRoutine(PromptDecoPurchase()); }

engine::Routine RemodelingTutorialHandler::PromptDecoPurchase() {
  while (!_decoPanel || _decoPanel->BoxDetailList().empty()) co_await engine::NextFrame();
  if (_detailScrollView) _detailScrollView->SetScrollable(false);
  // Boxes that are not activated are blocked too; only the one found by FindDecoration is opened
  // again below.
  for (const auto& handle : _decoPanel->BoxDetailList())
    if (Box_RemodelingDecoDetail* box = handle.Get()) TouchBlock(box->gameObject());
  Box_RemodelingDecoDetail* wall = FindDecoration();
  if (!wall) co_return;
  wall->SetInTutorial();
  engine::Handle<RemodelingTutorialHandler> self(this);
  engine::Handle<Box_RemodelingDecoDetail> target(wall);
  JumpTo(_detailScrollView, wall->gameObject(), [self, target] {
    RemodelingTutorialHandler* me = self.Get();
    Box_RemodelingDecoDetail* box = target.Get();
    if (!me || !box) return;
    me->TouchUnblock(box->gameObject());
    HideGuides();
    Point(box->gameObject(), 704, -500, -250);
    me->StartDecoEquipTutorial();
  });
}

void RemodelingTutorialHandler::StartDecoEquipTutorial() { StartRoutine(PromptDecoEquip()); }

engine::Routine RemodelingTutorialHandler::PromptDecoEquip() {
  Box_RemodelingDecoDetail* wall = FindDecoration();
  if (!wall) co_return;
  engine::Handle<Box_RemodelingDecoDetail> target(wall);
  while (target && !target->IsOwned()) co_await engine::NextFrame();
  if (!target) co_return;
  engine::Handle<RemodelingTutorialHandler> self(this);
  // No TouchUnblock is needed here: the box has been open to touches since the purchase prompt.
  JumpTo(_detailScrollView, wall->gameObject(), [self, target] {
    RemodelingTutorialHandler* me = self.Get();
    Box_RemodelingDecoDetail* box = target.Get();
    if (!me || !box) return;
    HideGuides();
    Point(box->gameObject(), 706, -500, -250);
    me->StartHideButtonTouchTutorial();
  });
}

void RemodelingTutorialHandler::StartHideButtonTouchTutorial() { StartRoutine(PromptHideButtonTouch()); }

engine::Routine RemodelingTutorialHandler::PromptHideButtonTouch() {
  Box_RemodelingDecoDetail* wall = FindDecoration();
  if (!wall) co_return;
  engine::Handle<Box_RemodelingDecoDetail> target(wall);
  while (target && !target->IsEquipped()) co_await engine::NextFrame();
  if (!target) co_return;
  // The close button was hidden when the lesson began, so it has to be active again before the
  // guide points at it. Closing the popup then continues in OnDisable.
  if (_hideBtn) _hideBtn->SetActive(true);
  HideGuides();
  Point(_hideBtn, 707, -500, -250);
}
