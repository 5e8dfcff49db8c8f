/*
 * Builds the objects that the encyclopedia panels and boxes are assembled from. A panel object
 * holds views, a view holds a "Content" grid, and boxes are added to that grid, which places them
 * by cell size and column count. MakeView gives a content of fixed size, while MakeScrollList
 * gives one that starts without height and needs FitScrollContent once its children are in place.
 * The image helpers keep decoration from catching touches meant for the box.
 */
#include "account/library/EncycLayout.h"

#include <algorithm>

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace encyc_layout {

// Alpha stays 1 in both cases, so an image that is not owned gets darker but does not let the
// background through.
engine::Color OwnedTint(bool owned) { return owned ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1); }

engine::GameObject* MakePanelObject(engine::GameObject* parent, std::string name) {
  return popup_layout::AddPanel(parent, std::move(name), {0, -80}, {960, 1250});
}

engine::GameObject* MakeView(engine::GameObject* panel, std::string name, engine::Vector2 position,
                             engine::Vector2 size, engine::Vector2 cellSize, int columns) {
  engine::GameObject* view = popup_layout::AddPanel(panel, std::move(name), position, size);
  // Returns the view, not this grid, so that callers can switch the whole view on and off; they
  // look the grid up by the name "Content".
  engine::GameObject* content = popup_layout::AddPanel(view, "Content", {0, 0}, size);
  auto* grid = content->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = cellSize;
  grid->spacing = {10, 10};
  grid->constraintCount = columns;
  return view;
}

// The object has no button and is still active when returned. A box that takes taps adds a button
// before BindTap, which uses it without a check, and the box's Make hides the object.
engine::GameObject* MakeDetailObject(engine::GameObject* parent, int number, engine::Vector2 size) {
  engine::GameObject* go = popup_layout::AddPanel(parent, "Box_Detail_" + std::to_string(number), {0, 0}, size);
  go->AddComponent<engine::ui::Image>()->sprite = "Library_Box";
  return go;
}

engine::GameObject* MakeScrollList(engine::GameObject* parent, std::string name, engine::Vector2 position,
                                   engine::Vector2 viewSize, engine::Vector2 cellSize, engine::Vector2 spacing,
                                   int columns) {
  engine::GameObject* view = popup_layout::AddPanel(parent, std::move(name), position, viewSize);
  engine::GameObject* content = popup_layout::AddPanel(view, "Content", {0, 0}, {viewSize.x, 0});
  auto* rect = content->GetComponent<engine::ui::RectTransform>();
  // Anchor and pivot both sit at the top centre, so when the height grows the content extends
  // downwards and its first row stays at the top of the view.
  rect->anchorMin = rect->anchorMax = {0.5f, 1};
  rect->pivot = {0.5f, 1};
  auto* grid = content->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = cellSize;
  grid->spacing = spacing;
  grid->constraintCount = columns;
  auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
  scroll->content = engine::Handle<engine::ui::RectTransform>(rect);
  scroll->horizontal = false;
  return content;
}

// Hidden children are not counted, so this has to run again after boxes are shown or hidden.
void FitScrollContent(engine::GameObject* content) {
  const auto* grid = content->GetComponent<engine::ui::GridLayoutGroup>();
  auto* rect = content->GetComponent<engine::ui::RectTransform>();
  if (!grid || !rect) return;
  int shown = 0;
  for (std::size_t i = 0; i < content->childCount(); ++i)
    if (content->child(i)->activeSelf()) ++shown;
  // Without a column count the shown children are taken as one row; the lower bound of 1 avoids a
  // division by zero when none is shown.
  const int columns = grid->constraintCount > 0 ? grid->constraintCount : std::max(shown, 1);
  // Rounds up so that a part-filled row counts. Seven children in three columns make (7 + 2) / 3 =
  // 3 rows; with cells 100 high and a spacing of 10 the height is 3 * 100 + 2 * 10 = 320. No rows
  // give 0 rather than a negative gap.
  const int rows = (shown + columns - 1) / columns;
  rect->sizeDelta.y = rows > 0 ? static_cast<float>(rows) * grid->cellSize.y + static_cast<float>(rows - 1) * grid->spacing.y : 0;
}

engine::ui::Image* AddImage(engine::GameObject* parent, std::string name, engine::Vector2 position,
                            engine::Vector2 size, std::string sprite) {
  auto* image = popup_layout::AddPanel(parent, std::move(name), position, size)->AddComponent<engine::ui::Image>();
  image->sprite = std::move(sprite);
  // Lets a tap on the picture reach the box underneath, whose own image and button handle it.
  image->raycastTarget = false;
  return image;
}

engine::GameObject* MakeTapBox(engine::GameObject* parent, std::string name, engine::Vector2 size) {
  engine::GameObject* go = popup_layout::AddPanel(parent, std::move(name), {0, 0}, size);
  go->AddComponent<engine::ui::Image>()->sprite = "Library_Box";
  go->AddComponent<engine::ui::Button>();
  return go;
}

void SetIcon(engine::ui::Image* image, const std::string& name) {
  if (!image) return;
  image->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, name));
}

}  // namespace encyc_layout
