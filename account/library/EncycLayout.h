#pragma once
// The code-built parts the encyclopedia panels share: a panel object under the book, its normal
// and detail views with a grid "Content" each, and small image helpers.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
class Image;
}

namespace encyc_layout {

// The owned tint of detail boxes: white when owned, grey when not.
engine::Color OwnedTint(bool owned);

// "Name" under parent, the panel's rectangle inside the book.
engine::GameObject* MakePanelObject(engine::GameObject* parent, std::string name);
// A view object under panel with a grid child "Content" (cells of cellSize, columns to a row).
engine::GameObject* MakeView(engine::GameObject* panel, std::string name, engine::Vector2 position,
                             engine::Vector2 size, engine::Vector2 cellSize, int columns);
// A hidden detail box "Box_Detail_{number}" of the grid cell's size under parent.
engine::GameObject* MakeDetailObject(engine::GameObject* parent, int number, engine::Vector2 size = {160, 160});
// A vertical scroll view "name" under parent whose child "Content" hangs from the view's top and
// lays its shown children out in a grid (columns to a row); returns the content.
engine::GameObject* MakeScrollList(engine::GameObject* parent, std::string name, engine::Vector2 position,
                                   engine::Vector2 viewSize, engine::Vector2 cellSize, engine::Vector2 spacing,
                                   int columns);
// Makes a scroll list's content as tall as the rows of its shown children.
void FitScrollContent(engine::GameObject* content);
// An image child that takes no touches.
engine::ui::Image* AddImage(engine::GameObject* parent, std::string name, engine::Vector2 position,
                            engine::Vector2 size, std::string sprite = {});
// A box object of size under parent that takes taps (an image and a button).
engine::GameObject* MakeTapBox(engine::GameObject* parent, std::string name, engine::Vector2 size);
// The button on component's object runs method on component while it exists.
template <class T>
void BindTap(T* component, void (T::*method)()) {
  auto* button = component->gameObject()->template GetComponent<engine::ui::Button>();
  const engine::Handle<T> self(component);
  button->onClick.Add(component, [self, method] {
    if (T* c = self.Get()) (c->*method)();
  });
}
// The icon-atlas sprite of that name on image (none when the atlas lacks it).
void SetIcon(engine::ui::Image* image, const std::string& name);

}  // namespace encyc_layout
