/*
 * Switches a tab panel's object on and off and reaches the popup above it, where a sub-view's back
 * action is stored.
 */
#include "account/library/LibraryPanel.h"

#include "account/library/Popup_Library.h"

void LibraryPanel::Enable() { gameObject()->SetActive(true); }

void LibraryPanel::Disable() { gameObject()->SetActive(false); }

Popup_Library* LibraryPanel::Library() const { return gameObject()->GetComponentInParent<Popup_Library>(); }

void LibraryPanel::SetBackAction(std::function<void()> back) const {
  if (Popup_Library* library = Library()) library->eHided = std::move(back);
}
