/*
 * Puts a cell into its blank starting look; each step skips an unbound handle, so a partly wired
 * cell can be initialised too.
 */
#include "account/support/Box_InviteFriend.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void Box_InviteFriend::Init() {
  SetIcon();
  SetText();
  UpdateButtonState();
}

void Box_InviteFriend::SetIcon() {
  if (_icon) _icon->sprite.clear();
}

void Box_InviteFriend::SetText() {
  if (_nameTMP) _nameTMP->SetText("");
  if (_reqTMP) _reqTMP->SetText("");
}

void Box_InviteFriend::UpdateButtonState() {
  _isInteractable = true;
  if (_buttonImage) _buttonImage->sprite = _greenButton;
}
