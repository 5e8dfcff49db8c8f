/*
 * Makes the objects that list cells consist of and places or sizes existing ones. Child gives each
 * new object the UI layer and a rectangle, and the public makers add one graphic to it. Only the
 * frame from MakeCell keeps its touch setting; images and labels switch theirs off, so a tap on
 * them reaches the frame behind.
 */
#include "housing/popups/ListCells.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace list_cells {
namespace {

engine::GameObject* Child(engine::GameObject* parent, std::string name, engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject* go = engine::GameObject::Create(std::move(name), parent);
  go->SetLayer(engine::ui::kUILayer);
  auto* rect = go->AddComponent<engine::ui::RectTransform>();
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return go;
}

}  // namespace

engine::GameObject* MakeCell(engine::GameObject* parent, std::string name, engine::Vector2 size,
                             std::string frameSprite) {
  engine::GameObject* cell = Child(parent, std::move(name), {0, 0}, size);
  cell->AddComponent<engine::ui::Image>()->sprite = std::move(frameSprite);
  return cell;
}

engine::ui::Image* AddImage(engine::GameObject* parent, std::string name, engine::Vector2 position,
                            engine::Vector2 size, std::string sprite) {
  auto* image = Child(parent, std::move(name), position, size)->AddComponent<engine::ui::Image>();
  image->sprite = std::move(sprite);
  image->raycastTarget = false;
  return image;
}

engine::ui::Text* AddText(engine::GameObject* parent, std::string name, engine::Vector2 position,
                          engine::Vector2 size) {
  auto* text = Child(parent, std::move(name), position, size)->AddComponent<engine::ui::Text>();
  text->raycastTarget = false;
  return text;
}

// Counts from the middle of content. With a height of 400, 3 columns and a pitch of 100, left is
// -100 and top is 150, so the fourth shown child goes to (-100, 50). Fewer than one column returns
// early, which also keeps the division below from dividing by zero.
void LayOutChildren(engine::GameObject* content, int columns, float pitch) {
  if (!content || columns < 1) return;
  const auto* area = content->GetComponent<engine::ui::RectTransform>();
  const float top = (area ? area->sizeDelta.y : 0) / 2 - pitch / 2;
  const float left = -static_cast<float>(columns - 1) * pitch / 2;
  int placed = 0;
  for (std::size_t i = 0; i < content->childCount(); ++i) {
    engine::GameObject* child = content->child(i);
    auto* rect = child->GetComponent<engine::ui::RectTransform>();
    // Hidden children take no slot: placed, not i, gives the position, so the shown ones close up
    // without gaps.
    if (!rect || !child->activeSelf()) continue;
    rect->anchoredPosition = {left + pitch * static_cast<float>(placed % columns),
                              top - pitch * static_cast<float>(placed / columns)};
    ++placed;
  }
}

// A size of 120 by 60 gives the label 110 by 50; a control without a label is just resized.
void Resize(engine::GameObject* control, engine::Vector2 size) {
  if (!control) return;
  if (auto* rect = control->GetComponent<engine::ui::RectTransform>()) rect->sizeDelta = size;
  if (engine::GameObject* label = control->FindChild("Txt_Label"))
    if (auto* rect = label->GetComponent<engine::ui::RectTransform>()) rect->sizeDelta = {size.x - 10, size.y - 10};
}

}  // namespace list_cells
