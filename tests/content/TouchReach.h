#pragma once
// The content check's touch finding: every shown control of a layout (a popup, a screen's canvas)
// that a touch at its centre does not reach (engine/ui/TouchReach.h), with only the layout's own
// graphics counted.
#include <string>

#include "content/ContentFindings.h"

namespace engine {
class GameObject;
}

namespace content_check {

// Adds a "touch" finding per unreachable control, named by its path from the layout's root
// ("Popup_Shop/Container/Btn_Close", as a script presses it), placed at label.
void CheckTouchReach(engine::GameObject& layout, const std::string& label, Findings& findings);

}  // namespace content_check
