/*
 * Turns each control the engine reports as unreachable within a layout into one touch finding.
 */
#include "content/TouchReach.h"

#include "engine/ui/TouchReach.h"

namespace content_check {

void CheckTouchReach(engine::GameObject& layout, const std::string& label, Findings& findings) {
  for (const engine::ui::UnreachableControl& c : engine::ui::FindUnreachableControls(layout))
    findings.Add(kTouch, c.path, label + ": " + c.why);
}

}  // namespace content_check
