/*
 * Runs the two steps of the season-pass lesson: pointing at a target on the pass popup, then
 * clearing and ending the lesson on the mission popup. Both steps do nothing unless a tutorial is
 * running and holds the SeasonPass key.
 */
#include "events/pass/SeasonPassTutorialHandler.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "events/pass/PassLookups.h"
#include "events/pass/Popup_SeasonPass.h"
#include "missions/TutorialManager.h"

void SeasonPassTutorialHandler::OnPopupOpenAnimationComplete() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.IsTutorial || !tutorial.ContainsKey(TutorialKey::SeasonPass) || !_seasonPassPopup) return;
  tutorial.HideGuideText();
  tutorial.HideTouchGuide(false);
  const char* name = _seasonPassPopup->_seasonCode == Popup_SeasonPass::kRemodelPass ? "LevelProgress" : "Btn_Mission";
  engine::GameObject* target = pass_lookups::FindDescendant(_seasonPassPopup->gameObject(), name);
  // The old guide text and hand are already hidden by now, so a missing target leaves no guide on
  // screen, just the warning.
  if (!target) {
    engine::Debug::LogWarning(std::string(name) + " not found!");
    return;
  }
  tutorial.ShowTouchGuide(target, 1, 1, 0, 0, "", false, false, true, TouchGuideDir::Right);
}

void SeasonPassMissionTutorialHandler::Start() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.IsTutorial || !tutorial.ContainsKey(TutorialKey::SeasonPass)) return;
  tutorial.IsTutorialPopupable = true;
  // The line is cleared while the lesson is still running; EndTutorial comes last.
  tutorial.CheckTutorialClear("Tutorial_24_Content_00");
  tutorial.EndTutorial();
}
