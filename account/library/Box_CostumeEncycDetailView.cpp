/*
 * Shows one costume as an icon with a check mark. Init must set the row before UpdateGUI, which
 * reads the code name for both the icon and the ownership.
 */
#include "account/library/Box_CostumeEncycDetailView.h"

#include "account/library/Box_CostumeEncyc.h"
#include "account/library/EncycLayout.h"
#include "engine/ui/Graphic.h"

Box_CostumeEncycDetailView* Box_CostumeEncycDetailView::Make(engine::GameObject* parent, int number) {
  using namespace encyc_layout;
  engine::GameObject* go = MakeDetailObject(parent, number);
  auto* box = go->AddComponent<Box_CostumeEncycDetailView>();
  box->_costumeIcon = AddImage(go, "Img_Icon", {0, 10}, {130, 130});
  box->_checkIcon = AddImage(go, "Img_Check", {55, -55}, {40, 40}, "Library_Check");
  // Starts hidden and is not shown by UpdateGUI, so its user activates it.
  go->SetActive(false);
  return box;
}

void Box_CostumeEncycDetailView::UpdateGUI() {
  SetCostumeIcon();
  SetOwnedIcon();
}

void Box_CostumeEncycDetailView::SetCostumeIcon() { encyc_layout::SetIcon(_costumeIcon, _data.CodeName); }

void Box_CostumeEncycDetailView::SetOwnedIcon() {
  // Ownership is looked up at each draw, not kept, so a redraw picks up a costume gained since.
  const engine::Color tint = encyc_layout::OwnedTint(Box_CostumeEncyc::IsOwned(_data.CodeName));
  _costumeIcon->color = tint;
  _checkIcon->color = tint;
}
