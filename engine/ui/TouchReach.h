#pragma once
// Whether a touch reaches the shown controls of a layout (a popup, a screen's canvas). At the centre
// of each active, interactable button or toggle that a canvas group does not hide (alpha 0) and
// whose graphics are not all switched off for touches (as a lesson leaves one control to take), the
// topmost graphic of the layout must lead to the same click handler. A graphic outside the layout
// counts only where the caller's cover rule says so (by default none does: another popup or screen
// over the layout is not the layout's fault). A control inside a scroll view (or a paged view) whose
// centre lies outside the view is skipped (scrolling brings it in), and so is a control under another control of
// the very same rectangle (alternatives, of which the layout's state shows one) unless the two are
// copies of one control (same-named siblings stacked where a layout should set them apart).
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct UnreachableControl {
  GameObject* control = nullptr;
  std::string path;  // from the layout's root ("Popup_Shop/Container/Btn_Close"), as a script presses it (PathInLayout)
  std::string why;   // "its centre is off the screen", "Popup_Shop/Container/Img lies over its centre", ...
};

// Whether a graphic outside the layout, topmost at a control's centre, keeps the touch from it.
using CoverRule = std::function<bool(const RaycastResult& hit)>;

std::vector<UnreachableControl> FindUnreachableControls(GameObject& layout, const CoverRule& outsideCovers = {});

// The object's path from the layout's root, the root's name first, in the steps of a script's path
// ("Content/Box_OpenPanelRecipe#2" for the second of same-named siblings, engine/ui/UITree.h).
std::string PathInLayout(const GameObject& object, const GameObject& layout);

}  // namespace engine::ui
