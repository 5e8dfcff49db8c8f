#pragma once
// One floor-tile cell of the paint popup's list: the tile's icon, the player's row of it and the
// chosen mark. A tap makes the floor-paint controller choose it.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

struct Json_Client_Furniture;
class FlatController;
class Popup_FlatPaint;
namespace engine::ui {
class Image;
}

class Box_FlatPaint : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Awake() override;
  // The icon and row of a tile; chosen when it is the popup's chosen tile, else unmarked.
  void Init(const std::string& furnitureName);
  // The cell tap: the controller chooses this cell.
  void Select();
  void Seleted();
  void Deseleted();

  const std::string& FurnitureName() const { return _furnitureName; }
  bool IsSelectedShown() const;

  engine::ui::Image* _icon = nullptr;
  engine::GameObject* _seletedObj = nullptr;
  std::shared_ptr<Json_Client_Furniture> FurnitureData;

 private:
  Popup_FlatPaint* PaintPopup();
  FlatController* Controller();

  std::string _furnitureName;
  engine::Handle<Popup_FlatPaint> _flatPaintPopup;
  engine::Handle<FlatController> _controller;
};
