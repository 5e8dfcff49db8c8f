/*
 * Draws one furniture row of a set's list and dims it when the player does not own it. Init only
 * copies the row, so UpdateGUI must follow it before the box shows the new furniture; the box
 * starts hidden until Enable.
 */
#include "account/library/Box_FurnitureEncycDetailView.h"

#include <fmt/format.h>

#include "account/library/EncycLayout.h"
#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/ui/Graphic.h"

Box_FurnitureEncycDetailView* Box_FurnitureEncycDetailView::Make(engine::GameObject* parent, int number) {
  using namespace encyc_layout;
  engine::GameObject* go = MakeDetailObject(parent, number);
  auto* box = go->AddComponent<Box_FurnitureEncycDetailView>();
  box->_furnitureIcon = AddImage(go, "Img_Icon", {0, 10}, {130, 130});
  box->_categoryImage = AddImage(go, "Img_Category", {-55, 65}, {40, 40});
  box->_checkIcon = AddImage(go, "Img_Check", {55, -55}, {40, 40}, "Library_Check");
  box->_animationIcon = AddImage(go, "Img_Animated", {55, 65}, {40, 40}, "Library_Animated")->gameObject();
  go->SetActive(false);
  return box;
}

void Box_FurnitureEncycDetailView::UpdateGUI() {
  encyc_layout::SetIcon(_furnitureIcon, _data.CodeName);
  encyc_layout::SetIcon(_categoryImage, fmt::format("FurnitureCategory_{0}", _data.Category));
  _animationIcon->SetActive(_data.Animated == 1);
  const auto record = DataFinder::Furniture().FindClientFurnitureBy(_data.CodeName, false);
  // A missing record counts as not owned. The check mark is dimmed together with the icon rather
  // than hidden, so both must get the same tint.
  const engine::Color tint = encyc_layout::OwnedTint(record && record->Owned);
  _furnitureIcon->color = tint;
  _checkIcon->color = tint;
}
