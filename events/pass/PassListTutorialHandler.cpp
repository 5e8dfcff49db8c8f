/*
 * Ends the season-pass lesson when the list has finished opening, and offers helpers that point at
 * a control or lock the rest. The helpers keep no state between calls, so each lock needs a
 * matching EnableOtherUI.
 */
#include "events/pass/PassListTutorialHandler.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "events/pass/Box_SeasonPass.h"
#include "events/pass/PassLookups.h"
#include "missions/TutorialManager.h"

void PassListTutorialHandler::OnDestroy() {
  if (Managers::Instance()) Managers::Observer().eEndTutorial.Remove(this, &PassListTutorialHandler::EnableOtherUI);
}

void PassListTutorialHandler::OnPopupOpenAnimationComplete() {
  TutorialManager& tutorial = Managers::Tutorial();
  // Only while the season-pass lesson holds its key when the list opens.
  if (!tutorial.IsTutorial || !tutorial.ContainsKey(TutorialKey::SeasonPass)) return;
  // A line that is already cleared stops here, so the lesson is not ended a second time.
  if (pass_lookups::LineCleared("Tutorial_24_Content_00")) return;
  tutorial.CheckTutorialClear("Tutorial_24_Content_00");
  tutorial.AddKey(TutorialKey::None);
  tutorial.IsTutorialPopupable = true;
  tutorial.EndTutorial();
}

// The entry is searched for by object name, so renaming that object means no guide is shown.
void PassListTutorialHandler::PromptTouchToSeasonPassBox() {
  engine::GameObject* first = pass_lookups::FindDescendant(gameObject(), "Box_SeasonPass_Manco");
  if (first) Managers::Tutorial().ShowTouchGuide(first, 1, 2, 0, 0, "", false, false, true, TouchGuideDir::Right);
}

void PassListTutorialHandler::PromptTouchHidePassList() {
  if (_hideBtn)
    Managers::Tutorial().ShowTouchGuide(_hideBtn->gameObject(), 1, 1.2f, -30, -30, "", false, false, true, TouchGuideDir::Right);
}

void PassListTutorialHandler::DisableOtherUI() {
  if (_scrollRect) _scrollRect->horizontal = false;
  for (engine::ui::Button* b : _buttons)
    if (b) b->interactable = false;
}

// Switches everything on without restoring earlier states, so a button that was off before the
// lock comes back enabled.
void PassListTutorialHandler::EnableOtherUI() {
  if (_scrollRect) _scrollRect->horizontal = true;
  for (engine::ui::Button* b : _buttons)
    if (b) b->interactable = true;
}
