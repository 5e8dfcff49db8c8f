/*
 * Shows and hides the tutorial notice by switching its child panel, so the object carrying this
 * component stays active; without a child, both calls do nothing.
 */
#include "missions/guides/TutorialNotice.h"

#include "core/Managers.h"
#include "missions/TutorialManager.h"

void TutorialNotice::Awake() {
  Managers::Tutorial().Notice = this;
  if (gameObject()->transform().childCount() > 0) _panel = gameObject()->transform().GetChild(0)->gameObject();
}

void TutorialNotice::Start() {
  if (!Managers::Tutorial().IsTutorial) Disable();
}

void TutorialNotice::Enable() {
  if (engine::GameObject* panel = _panel.Get()) panel->SetActive(true);
}

void TutorialNotice::Disable() {
  if (engine::GameObject* panel = _panel.Get()) panel->SetActive(false);
}
