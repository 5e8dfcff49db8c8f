#pragma once
// The cells of the recycled lists of the housing screens: a cell object whose frame takes
// touches, its child images and labels, and the place of a row in the list's view for the
// current scroll (layout lines along the scroll axis, the cells of a line side by side across it).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace engine::ui {
class Image;
class Text;
class RecycleList;
}  // namespace engine::ui

namespace list_cells {

enum class Axis { Horizontal, Vertical };

struct Grid {
  Axis axis = Axis::Horizontal;
  // The view's length along the axis, one layout line's extent and the cells' pitch across it.
  float viewLength = 0;
  float extent = 1;
  float across = 1;
};

// A cell object under parent: a rectangle of the size with a frame image that takes touches.
engine::GameObject* MakeCell(engine::GameObject* parent, std::string name, engine::Vector2 size,
                             std::string frameSprite);
// A child image or label that takes no touches.
engine::ui::Image* AddImage(engine::GameObject* parent, std::string name, engine::Vector2 position,
                            engine::Vector2 size, std::string sprite = {});
engine::ui::Text* AddText(engine::GameObject* parent, std::string name, engine::Vector2 position,
                          engine::Vector2 size);

// The anchored position of a row in the view of the list.
engine::Vector2 RowPosition(const Grid& grid, const engine::ui::RecycleList& list, int row);
// Puts the cell of a row at its place.
void Place(engine::GameObject* cell, const Grid& grid, const engine::ui::RecycleList& list, int row);
// Puts the shown children of a plain (not recycled) list side by side in their sibling order: rows
// of columns from the top left of content, pitch apart.
void LayOutChildren(engine::GameObject* content, int columns, float pitch);
// Gives a control (a tab, a tool button) a size of its own; its "Txt_Label" keeps a 10-pixel margin.
void Resize(engine::GameObject* control, engine::Vector2 size);

}  // namespace list_cells
