#pragma once
// Whether a touch reaches every shown button of a layout (a popup, a screen's canvas): at the centre
// of each active, interactable button or toggle that a canvas group does not hide (alpha 0), the
// topmost graphic of the layout must lead to the same click handler. Only the layout's own graphics
// count: another popup or screen over it is not the layout's fault. A button inside a scroll view
// whose centre lies outside the view is skipped (scrolling brings it in), and so is a button under
// another button of the very same rectangle (alternatives, of which the popup's state shows one).
#include <string>

#include "content/ContentFindings.h"

namespace engine {
class GameObject;
}

namespace content_check {

// Adds a "touch" finding per unreachable button, named by its path from the layout's root
// ("Popup_Shop/Container/Btn_Close", as a script presses it), placed at label.
void CheckTouchReach(engine::GameObject& layout, const std::string& label, Findings& findings);

}  // namespace content_check
