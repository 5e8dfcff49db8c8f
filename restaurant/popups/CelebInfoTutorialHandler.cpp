/*
 * Waits for the information popup's opening animation to end, then puts the touch guide on its
 * close button.
 */
#include "restaurant/popups/CelebInfoTutorialHandler.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "missions/TutorialManager.h"
#include "restaurant/popups/Popup_CelebInfo.h"

void CelebInfoTutorialHandler::OnPopupOpened() {
  if (!Managers::Tutorial().ContainsKey(TutorialKey::CelebRecruit)) return;
  // Dropping the earlier wait keeps a reopened popup from running two prompts at once.
  StopRoutine(_prompt);
  _prompt = StartRoutine(HideButtonPrompt());
}

engine::Routine CelebInfoTutorialHandler::HideButtonPrompt() {
  co_await engine::WaitUntil([this] {
    const auto* popup = gameObject()->GetComponent<Popup_CelebInfo>();
    return popup && !popup->IsPlayingAnimation;
  });
  const auto* popup = gameObject()->GetComponent<Popup_CelebInfo>();
  // The popup is fetched anew after the wait; without a close button there is nothing to point at.
  if (!popup || !popup->_btnHide) co_return;
  Managers::Tutorial().ShowTouchGuide(popup->_btnHide->gameObject(), 1, 1, 0, 0, "", false, false,
                                      true, TouchGuideDir::Right);
}
