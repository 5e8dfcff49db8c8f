#pragma once
// Reading and driving screens from tests and the runner: find a UI object by path, press a
// control by path as a finger would, and dump the visible UI as indented text.
//
// Paths: "Popup_Shop/Container/Btn_Close" starts at the first object named "Popup_Shop" anywhere
// in the loaded scenes (active ones preferred), then walks children by name. Below the first name,
// "Name#N" is the N-th child named Name (counting from 1, inactive ones too; "Name" alone is the
// first), so each of a list's same-named copies has a path: "Content/Box_OpenPanelRecipe#2".
//
// Dump lines, two spaces of indent per level:
//   Btn_Close [Button, Image]
//   Txt_Title [Text] "Shop"            (quotes, backslashes and line breaks as \" \\ \n)
//   Tgl_Sound [Toggle] on
// Kinds are the UI controls and the registered component types on the object; flags follow:
// "off"/"on" (toggles), "value=" (sliders), "order=" (canvases), "alpha=" (groups below 1),
// "not interactable", and "inactive" when inactive objects are included.
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace engine::ui {

// The object at path, or null.
GameObject* FindUIObject(std::string_view path);

// The object's name as a step of a path: "Name", or "Name#N" when it is the N-th child of its
// parent named so (N from 2).
std::string PathStep(const GameObject& object);
// The object's path from its scene root in such steps, by which FindUIObject finds it.
std::string PathOf(const GameObject& object);

struct PressResult {
  enum class Status {
    Pressed,          // the control's click handler ran
    NotFound,         // no object at the path
    Inactive,         // the object is not active in the hierarchy
    NoHandler,        // nothing on the object or its parents takes a click
    NotInteractable,  // the control (or a canvas group above it) is not interactable
    Blocked,          // another graphic is on top at the control's centre (detail: its path)
    OffScreen,        // the control's centre is off the screen, where no finger reaches
    OutsideView,      // the centre lies outside the control's scroll view (detail: the view's path)
  };
  Status status = Status::NotFound;
  std::string detail;
  explicit operator bool() const { return status == Status::Pressed; }
  std::string Describe() const;
};

// Presses the control at path: hit-tests the centre of its rectangle and, when the topmost hit
// leads to the same click handler, runs down, up and click at once. A centre off the screen, or
// outside the scroll view the control lies in, is refused as such.
PressResult Press(std::string_view path);

struct DumpOptions {
  bool includeInactive = false;
};

// Every root canvas of the loaded scenes, in drawing order.
std::string DumpUITree(const DumpOptions& options = {});
// One object and what is below it.
std::string DumpUITree(const GameObject& root, const DumpOptions& options = {});
// A text as the dump shows it: in double quotes, with \", \\ and \n escaped.
std::string QuotedText(const std::string& s);

}  // namespace engine::ui
