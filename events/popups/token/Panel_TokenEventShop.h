#pragma once
// The token shop list: one Box_TokenEventShop per product of the event. The first Init fills the
// list, later ones redraw every box. Boxes are kept and the first inactive one is reused.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Box_TokenEventShop;

class Panel_TokenEventShop : public engine::Component {
 public:
  engine::GameObject* _content = nullptr;

  static Panel_TokenEventShop* Make(engine::GameObject* parent, std::string name);

  void Init(const std::string& eventCode);
  void UpdateList();
  void Enable() { gameObject()->SetActive(true); }
  void Disable() { gameObject()->SetActive(false); }

  const std::vector<Box_TokenEventShop*>& Boxes() const { return _boxList; }

 protected:
  void SetBox();

  std::string _eventCode;
  bool _isInit = false;
  std::vector<Box_TokenEventShop*> _boxList;
};

// A second list view of the same shop.
class TokenEventShopView : public Panel_TokenEventShop {};
