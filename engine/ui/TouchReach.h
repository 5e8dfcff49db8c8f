#pragma once
// Whether a touch reaches the shown controls of a layout (a popup, a screen's canvas). At the centre
// of each active, interactable button or toggle that a canvas group does not hide (alpha 0) and
// whose graphics are not all switched off for touches (as a lesson leaves one control to take), the
// topmost graphic of the layout must lead to the same click handler. A graphic outside the layout
// counts only where the caller's cover rule says so (by default none does: another popup or screen
// over the layout is not the layout's fault). A control inside a scroll view (or a paged view) whose
// centre lies outside the view is skipped when the view can bring it in (ViewReachOf), and found
// when it cannot; so is a control under another control of the very same rectangle skipped
// (alternatives, of which the layout's state shows one) unless the two are copies of one control
// (same-named siblings stacked where a layout should set them apart).
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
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

// Where a control stands against the scroll view or paged view it lies in (the nearest switched-on
// one, which shows its content only inside its own rectangle).
struct ViewReach {
  enum class Kind {
    NoView,     // it lies in no scroll view or paged view
    Inside,     // its centre is inside its view
    ScrollsIn,  // outside, and the view's content reaches past the view far enough to scroll it in
    PagesIn,    // outside, on another shown page of a paged view
    Never,      // outside, and the view cannot bring it in
  };
  Kind kind = Kind::NoView;
  GameObject* view = nullptr;
  // ScrollsIn, PagesIn: how far (screen pixels) the content must move to bring the control's
  // centre into the middle of the view, as far as the view lets it; a finger's drag moves it so.
  Vector2 shift;
};
ViewReach ViewReachOf(const GameObject& control);

// Whether the point lies on the screen (its edges included).
bool OnScreen(Vector2 point);

// Whether a graphic outside the layout, topmost at a control's centre, keeps the touch from it.
using CoverRule = std::function<bool(const RaycastResult& hit)>;

std::vector<UnreachableControl> FindUnreachableControls(GameObject& layout, const CoverRule& outsideCovers = {});

// The object's path from the layout's root, the root's name first, in the steps of a script's path
// ("Content/Box_OpenPanelRecipe#2" for the second of same-named siblings, engine/ui/UITree.h).
std::string PathInLayout(const GameObject& object, const GameObject& layout);

}  // namespace engine::ui
