/*
 * Finds or creates the two pieces a message line needs and hands them back as handles.
 */
#include "core/hud/panels/PanelParts.h"

#include "account/popups/BootPopupLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace hud_panels {

// An existing group is returned with its alpha untouched, so a second call does not hide a visible
// line.
engine::Handle<engine::ui::CanvasGroup> GroupOf(engine::GameObject& object) {
  engine::ui::CanvasGroup* group = object.GetComponent<engine::ui::CanvasGroup>();
  if (!group) {
    group = object.AddComponent<engine::ui::CanvasGroup>();
    group->alpha = 0;
  }
  return engine::Handle<engine::ui::CanvasGroup>(group);
}

// Makes a new child on every call without looking for an earlier one.
engine::Handle<engine::ui::Text> AddMessageLabel(engine::GameObject& object) {
  return engine::Handle<engine::ui::Text>(boot_popups::AddLabel(&object, "Txt_Message", {0, 0}, {900, 120}));
}

}  // namespace hud_panels
