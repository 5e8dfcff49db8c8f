#pragma once
// The cells of the lists of the housing screens: a cell object whose frame takes touches, its child
// images and labels, the layout of a plain list and the size of a control.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace list_cells {

// A cell object under parent: a rectangle of the size with a frame image that takes touches.
engine::GameObject* MakeCell(engine::GameObject* parent, std::string name, engine::Vector2 size,
                             std::string frameSprite);
// A child image or label that takes no touches.
engine::ui::Image* AddImage(engine::GameObject* parent, std::string name, engine::Vector2 position,
                            engine::Vector2 size, std::string sprite = {});
engine::ui::Text* AddText(engine::GameObject* parent, std::string name, engine::Vector2 position,
                          engine::Vector2 size);

// Puts the shown children of a plain (not recycled) list side by side in their sibling order: rows
// of columns from the top left of content, pitch apart.
void LayOutChildren(engine::GameObject* content, int columns, float pitch);
// Gives a control (a tab, a tool button) a size of its own; its "Txt_Label" keeps a 10-pixel margin.
void Resize(engine::GameObject* control, engine::Vector2 size);

}  // namespace list_cells
