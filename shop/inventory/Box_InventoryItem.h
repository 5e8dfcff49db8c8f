#pragma once
// One held item of the inventory: its icon, a background by item type (one for types 1 and 2,
// another for 3 and 4), the new-item dot and the amount, light red at the cap of 9999. A box of
// an item held 0 hides itself. Tapping it opens the item's detail "InvenInfo".
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}
struct Json_Model_PlayerInventory;
struct Json_Client_PlayerInventory;

class Box_InventoryItem : public engine::Component {
 public:
  engine::ui::Image* _image = nullptr;
  engine::GameObject* _notice = nullptr;
  engine::ui::Text* _QtyTMP = nullptr;
  engine::ui::Image* _background = nullptr;
  std::array<std::string, 2> _bgSprites;
  std::string _itemName;
  std::shared_ptr<Json_Model_PlayerInventory> _model;
  std::shared_ptr<Json_Client_PlayerInventory> _client;

  void Init(const std::string& itemName);
  void CheckNotice();
  void CheckQuantity();
  void Select();
  int64_t HeldQty() const;

  static Box_InventoryItem* Make(engine::GameObject* parent, const std::string& name);
};
