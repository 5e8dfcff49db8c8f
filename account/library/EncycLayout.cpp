#include "account/library/EncycLayout.h"

#include "account/popups/BootPopupLayout.h"
#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace encyc_layout {

engine::Color OwnedTint(bool owned) { return owned ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1); }

engine::GameObject* MakePanelObject(engine::GameObject* parent, std::string name) {
  return boot_popups::AddPanel(parent, std::move(name), {0, -80}, {960, 1250});
}

engine::GameObject* MakeView(engine::GameObject* panel, std::string name, engine::Vector2 position,
                             engine::Vector2 size, engine::Vector2 cellSize, int columns) {
  engine::GameObject* view = boot_popups::AddPanel(panel, std::move(name), position, size);
  engine::GameObject* content = boot_popups::AddPanel(view, "Content", {0, 0}, size);
  auto* grid = content->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = cellSize;
  grid->spacing = {10, 10};
  grid->constraintCount = columns;
  return view;
}

engine::GameObject* MakeDetailObject(engine::GameObject* parent, int number, engine::Vector2 size) {
  engine::GameObject* go = boot_popups::AddPanel(parent, "Box_Detail_" + std::to_string(number), {0, 0}, size);
  go->AddComponent<engine::ui::Image>()->sprite = "Library_Box";
  return go;
}

engine::ui::Image* AddImage(engine::GameObject* parent, std::string name, engine::Vector2 position,
                            engine::Vector2 size, std::string sprite) {
  auto* image = boot_popups::AddPanel(parent, std::move(name), position, size)->AddComponent<engine::ui::Image>();
  image->sprite = std::move(sprite);
  image->raycastTarget = false;
  return image;
}

engine::GameObject* MakeTapBox(engine::GameObject* parent, std::string name, engine::Vector2 size) {
  engine::GameObject* go = boot_popups::AddPanel(parent, std::move(name), {0, 0}, size);
  go->AddComponent<engine::ui::Image>()->sprite = "Library_Box";
  go->AddComponent<engine::ui::Button>();
  return go;
}

void SetIcon(engine::ui::Image* image, const std::string& name) {
  if (!image) return;
  image->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, name));
}

}  // namespace encyc_layout
