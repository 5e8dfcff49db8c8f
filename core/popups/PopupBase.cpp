/*
 * Joins the back key and the popup's own buttons into one close path: OnHide plays the sound and
 * calls Hide, which ends in UIManager.
 */
#include "core/popups/PopupBase.h"

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupHide.h"
#include "engine/core/GameObject.h"

void PopupBase::Awake() {
  PopupHide* hider = gameObject()->GetComponent<PopupHide>();
  // A popup made by MakePopup already carries a PopupHide.
  if (!hider) hider = gameObject()->AddComponent<PopupHide>();
  hider->_hideAction.Add(this, &PopupBase::OnHide);
  Managers::Font().InitFontsInPopup(transform(), FontRoot());
}

PopupHide* PopupBase::Hider() const { return gameObject()->GetComponent<PopupHide>(); }

void PopupBase::OnHide() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void PopupBase::Hide() {
  if (_isHide) return;
  // Set before the effects run, so an effect that calls Hide again returns at once.
  _isHide = true;
  OnHideEffects();
  Managers::UI().HidePopup(_popupName);
}

void PopupBase::ForcedHide() { Managers::UI().HidePopup(_popupName); }

void PopupBase::OnShowFinished() { _isHide = false; }
