#pragma once
// The popup layout kit every code-built popup, box and panel is made with: a popup is a full-screen
// backdrop named "Popup_" + name that takes every touch behind it, the popup component and its
// PopupHide, and a "Container" with the popup's labels, buttons and toggles.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/popups/PopupBase.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace engine::ui {
class Image;
class Text;
class Button;
class Toggle;
}

namespace popup_layout {

// A label's code, kept so that the text can be read again in another language. A label made after
// its popup's labels were read (a list's cell, a card) reads its code when it is first shown.
class LabelCode : public engine::Component {
 public:
  explicit LabelCode(std::string code) : code(std::move(code)) {}
  void OnEnable() override;
  std::string code;
};

// The popup's root and its "Container"; the root is attached nowhere yet.
struct PopupLayout {
  std::unique_ptr<engine::GameObject> root;
  engine::GameObject* container = nullptr;
};

PopupLayout MakePopup(std::string_view shortName, engine::Vector2 containerSize = {900, 700});
// A plain UI object under parent.
engine::GameObject* AddPanel(engine::GameObject* parent, std::string name, engine::Vector2 position,
                             engine::Vector2 size);
engine::ui::Text* AddLabel(engine::GameObject* parent, std::string name, engine::Vector2 position,
                           engine::Vector2 size = {700, 80});
// An image showing sprite; it takes touches only when raycast is set.
engine::ui::Image* AddImage(engine::GameObject* parent, std::string name, engine::Vector2 position,
                            engine::Vector2 size, std::string sprite = {}, bool raycast = false);
// A label showing the text of a code (read again whenever the popup opens); with no code, a plain
// label that the popup fills.
engine::ui::Text* AddCodeLabel(engine::GameObject* parent, std::string name, engine::Vector2 position,
                               engine::Vector2 size, std::string code);
// A button with a label child "Txt_Label" showing the text of labelCode (with no code, a plain
// label that the popup fills).
engine::ui::Button* AddButton(engine::GameObject* parent, std::string name, engine::Vector2 position,
                              std::string labelCode, std::function<void()> onClick);
// A touch area of the size over what it lies on (a cell's picture and texts): a button with no
// picture and no label of its own.
engine::ui::Button* AddTouchArea(engine::GameObject* parent, std::string name, engine::Vector2 position,
                                 engine::Vector2 size, std::function<void()> onClick);
engine::ui::Toggle* AddToggle(engine::GameObject* parent, std::string name, engine::Vector2 position,
                              std::string labelCode);
// Reads the label codes of every "Txt_Label" below root again (texts follow the language).
void RefreshLabels(engine::GameObject* root);

// Runs an operation on the popup component of the root object, if it still exists.
template <class T>
std::function<void()> OnPopup(engine::GameObject* root, void (T::*method)()) {
  engine::Handle<engine::GameObject> owner(root);
  return [owner, method] {
    if (!owner) return;
    if (T* p = owner->GetComponent<T>()) (p->*method)();
  };
}

}  // namespace popup_layout

// A system popup: its button and toggle labels read their codes again each time it opens.
class SystemPopup : public PopupBase {
 public:
  using PopupBase::PopupBase;
  void OnEnable() override { popup_layout::RefreshLabels(gameObject()); }
};
