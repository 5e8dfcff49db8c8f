#pragma once
// One piece of a resident's house in the house popup (or a copy of it in the place confirm):
// its icon, "held/1" (red when none is held), and the completed panel once placed. A tap asks to
// place the piece.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class ResidentHouseFurniture;

class Box_ResidentHouse : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _qtyTMP = nullptr;
  engine::GameObject* _completedPanel = nullptr;
  engine::Handle<ResidentHouseFurniture> _connectedFurniture;
  bool IsTouchBlock = false;

  ResidentHouseFurniture* ConnectedFurniture() const { return _connectedFurniture.Get(); }
  std::string FurnitureName() const;
  // Not placed and at least one copy held.
  bool IsPlacable() const;

  // With connect the piece's own box becomes this one.
  void Init(ResidentHouseFurniture* furniture, bool connect);
  void SetIcon();
  void SetQuantityText();
  void SetComplete();
  // The box's button.
  void OnSeleted();

  // A box with its icon, count and completed panel under parent.
  static Box_ResidentHouse* Create(engine::GameObject* parent);
};
