/*
 * Fills one recycled tile cell and passes its taps on to the painting controller. Init runs again
 * when the list gives the cell another row, so it sets the icon, the row and the mark anew. The
 * controller moves the mark between cells through Seleted and Deseleted.
 */
#include "housing/paint/Box_FlatPaint.h"

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "housing/paint/FlatController.h"
#include "housing/paint/Popup_FlatPaint.h"

void Box_FlatPaint::Awake() { _controller = gameObject()->GetComponentInParent<FlatController>(); }

Popup_FlatPaint* Box_FlatPaint::PaintPopup() {
  if (!_flatPaintPopup) _flatPaintPopup = gameObject()->GetComponentInParent<Popup_FlatPaint>();
  return _flatPaintPopup.Get();
}

FlatController* Box_FlatPaint::Controller() {
  if (!_controller) _controller = gameObject()->GetComponentInParent<FlatController>();
  return _controller.Get();
}

void Box_FlatPaint::Init(const std::string& furnitureName) {
  _furnitureName = furnitureName;
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, furnitureName));
  FurnitureData = DataFinder::Furniture().FindClientFurnitureBy(furnitureName, false);
  Popup_FlatPaint* popup = PaintPopup();
  // A matching cell goes through the controller, which also loads the tile and takes up the brush;
  // showing the mark alone would leave the brush without a tile.
  if (popup && !furnitureName.empty() && popup->SeletedBoxName == furnitureName)
    Select();
  else
    Deseleted();
}

void Box_FlatPaint::Select() {
  if (FlatController* controller = Controller()) controller->SelectFlatBox(this);
}

void Box_FlatPaint::Seleted() {
  if (_seletedObj) _seletedObj->SetActive(true);
}

void Box_FlatPaint::Deseleted() {
  if (_seletedObj) _seletedObj->SetActive(false);
}

bool Box_FlatPaint::IsSelectedShown() const { return _seletedObj && _seletedObj->activeSelf(); }
