/*
 * Drives the list's part of the recruiting tutorial in three prompts: free button, cell, close
 * button. The first starts when the list opens, the other two are called by the announcement and
 * the information popup as they close. The tutorial keys carry the state between these steps, and
 * _targetBox remembers the cell between the first two.
 */
#include "restaurant/popups/CelebRecruitTutorialHandler.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "missions/TutorialManager.h"
#include "restaurant/popups/Box_CelebRecruit.h"
#include "restaurant/popups/Popup_CelebRecruit.h"

Popup_CelebRecruit* CelebRecruitTutorialHandler::Popup() const {
  return gameObject()->GetComponent<Popup_CelebRecruit>();
}

void CelebRecruitTutorialHandler::OnPopupOpened() {
  if (!Managers::Tutorial().ContainsKey(TutorialKey::CelebRecruit)) return;
  StopRoutine(_prompt);
  _prompt = StartRoutine(FreeButtonPrompt());
}

engine::Routine CelebRecruitTutorialHandler::FreeButtonPrompt() {
  // Both conditions matter: the flag drops when the opening ends, and FindBox needs the cells that
  // BuildList makes.
  co_await engine::WaitUntil([this] {
    const Popup_CelebRecruit* popup = Popup();
    return popup && !popup->IsPlayingAnimation && !popup->BoxList().empty();
  });
  Box_CelebRecruit* box = Popup()->FindBox(Box_CelebRecruit::kFreeCeleb);
  if (!box) co_return;
  _targetBox = box;
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.DeleteKey(TutorialKey::CelebRecruit);
  tutorial.ShowTouchGuide(box->_btnFree->gameObject(), 1, 1, 0, 0, "", false, false, true,
                          TouchGuideDir::Right);
  tutorial.ShowGuideTextWithAnchor({200, 200, 0}, kFreeButtonText);
}

void CelebRecruitTutorialHandler::ShowCellPrompt() {
  Box_CelebRecruit* box = _targetBox.Get();
  TutorialManager& tutorial = Managers::Tutorial();
  // The key returns even if the cell is gone; Popup_CelebInfo needs it to show its own prompt and
  // to call ShowHideButtonPrompt on closing.
  tutorial.AddKey(TutorialKey::CelebRecruit);
  if (!box) return;
  tutorial.ShowTouchGuide(box->gameObject(), 1, 2, 0, 0, "", false, false, true, TouchGuideDir::Right);
  tutorial.ShowGuideTextWithAnchor({200, 200, 0}, kCellText);
}

void CelebRecruitTutorialHandler::ShowHideButtonPrompt() {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.DeleteKey(TutorialKey::CelebRecruit);
  // Without this key Popup_CelebRecruit::OnHide refuses to close during a tutorial.
  tutorial.AddKey(TutorialKey::HidePopup);
  tutorial.HideGuideText();
  tutorial.HideTouchGuide(false);
  const Popup_CelebRecruit* popup = Popup();
  if (popup && popup->_btnHide)
    tutorial.ShowTouchGuide(popup->_btnHide->gameObject(), 1, 1, 0, 0, "", false, false, true,
                            TouchGuideDir::Right);
}
