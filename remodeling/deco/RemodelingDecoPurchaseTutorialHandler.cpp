/*
 * Prompts the purchase button when the popup opens during its tutorial. Enabling starts a routine
 * that waits a frame, checks the tutorial key and then starts the prompt routine, while disabling
 * restores the button the prompt hid.
 */
#include "remodeling/deco/RemodelingDecoPurchaseTutorialHandler.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "remodeling/deco/Popup_RemodelingDecoPurchase.h"

void RemodelingDecoPurchaseTutorialHandler::Awake() {
  _popup = gameObject()->GetComponent<Popup_RemodelingDecoPurchase>();
}

void RemodelingDecoPurchaseTutorialHandler::OnEnable() { StartRoutine(FirstFrame()); }

void RemodelingDecoPurchaseTutorialHandler::OnDisable() {
  // Unconditional, so it also covers a close that comes before the prompt has finished.
  if (_cancleBtn) _cancleBtn->SetActive(true);
}

engine::Routine RemodelingDecoPurchaseTutorialHandler::FirstFrame() {
  // The opener fills the popup right after showing it; the lesson looks a frame later.
  co_await engine::NextFrame();
  if (Managers::Instance() && Managers::Tutorial().ContainsKey(TutorialKey::RemodelingDeco)) StartPurchaseTutorial();
}

void RemodelingDecoPurchaseTutorialHandler::StartPurchaseTutorial() { StartRoutine(PromptPurchaseButtonTouch()); }

engine::Routine RemodelingDecoPurchaseTutorialHandler::PromptPurchaseButtonTouch() {
  if (Popup_RemodelingDecoPurchase* popup = _popup.Get()) popup->SetInTutorial();
  // Hidden before the wait below, so this button cannot be pressed while the opening animation
  // plays.
  if (_cancleBtn) _cancleBtn->SetActive(false);
  while (_popup && _popup->IsPlayingAnimation) co_await engine::NextFrame();
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.ShowTouchGuide(_purchaseBtn, 1, 1, 0, 0, {}, false, false, true, TouchGuideDir::Right);
  tutorial.ShowGuideTextWithTarget(_purchaseBtn, kGuideText, -500, -200);
}
