/*
 * Runs the event board lesson on the dessert cafe screen. Sequence_00 hands control to the
 * screen's tutorial handler and keeps a handle to it, which Sequence_01 uses to end the lesson on
 * both sides, the handler's and the tutorial manager's.
 */
#include "missions/steps/Tutorial_30.h"

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "merge/ui/DessertCafeTutorialHandler.h"
#include "merge/ui/Popup_DessertCafe.h"
#include "missions/TutorialManager.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/records/Json_Client_Tutorial.h"

using namespace tutorial_blocks;

bool Tutorial_30::CheckEventable() const {
  // All three must hold: a current cafe popup, its object active in the hierarchy, and an event
  // board that runs.
  const Popup_DessertCafe* cafe = Popup_DessertCafe::Current();
  return cafe && cafe->gameObject()->activeInHierarchy() && cafe->IsEventable();
}

bool Tutorial_30::Condition() {
  const auto line = DataFinder::General().FindClientTutorialCodeNameBy("Tutorial_23_Content_00");
  return line && line->Clear && CheckEventable();
}

void Tutorial_30::Sequence_00() {
  _dessertCafeTutorialHandler = DessertCafeTutorialHandler::Current();
  // The next step is chained before the handler starts its lesson, so it is in place whatever the
  // handler does first.
  ChainTo(*this, 1);
  if (DessertCafeTutorialHandler* handler = _dessertCafeTutorialHandler.Get()) {
    handler->StartMergeTutorial_EventBoard();
    return;
  }
  // No cafe screen, so no event board: as the screen does without one.
  Managers::Tutorial().EndTutorial();
  DeferredCallHelper::DelayCallBack(0.2f, [] { Managers::Tutorial().NextTutorial(false); }, true);
}

void Tutorial_30::Sequence_01() {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorialPopupable = true;
  tutorial.StopHighlight();
  ClearGuides();
  // The handler may have gone with its screen by now; the tutorial is ended either way.
  if (DessertCafeTutorialHandler* handler = _dessertCafeTutorialHandler.Get()) handler->EndTutorial();
  tutorial.EndTutorial();
}
