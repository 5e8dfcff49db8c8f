#pragma once
// One basic furniture of a set's list (categories 3 to 7): its name, icons and price in its own
// currency (tinted when short). A tap checks the price and opens the quantity purchase popup; a
// piece held at its MaxQty shows the sold mark instead of its buy button.
#include <array>
#include <memory>
#include <string>

#include "data/model/Json_Model_Furniture.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
struct Json_Client_Furniture;
class Popup_Shop;

namespace furniture_offer {
// The icons, marks and sold state both single-piece boxes show, the price's two colours ([0]
// affordable, [1] short) and the shop popup whose animation marks they take (found on first use).
struct PieceFace {
  engine::ui::Image* icon = nullptr;
  engine::ui::Text* name = nullptr;
  engine::ui::Image* _icon_category = nullptr;
  engine::GameObject* _icon_anim = nullptr;
  engine::GameObject* owned = nullptr;
  engine::GameObject* sold = nullptr;
  std::array<engine::Color, 2> _price_color{engine::Color{1, 1, 1, 1}, engine::Color{0.9f, 0.2f, 0.2f, 1}};
  engine::Handle<Popup_Shop> _popupShop;
};
// Fills the face from the row and the player's record; true when the piece is at its MaxQty.
bool ShowPiece(PieceFace& face, const Json_Model_Furniture& row, const Json_Client_Furniture* record);
// The price label in the face's affordable or short colour.
void TintPrice(const PieceFace& face, engine::ui::Text* label, const Json_Model_Furniture& row);
}  // namespace furniture_offer

class Panel_Category_Furniture;

class Box_Shop_Furniture : public engine::Component {
 public:
  // The list the box sits in (refreshed after a quantity purchase).
  Panel_Category_Furniture* _panel = nullptr;
  furniture_offer::PieceFace _face;
  engine::ui::Text* _price_gold = nullptr;
  engine::ui::Text* _price_token = nullptr;
  engine::ui::Text* _price_crystal = nullptr;
  engine::GameObject* _btn_Buy_Gold = nullptr;
  engine::GameObject* _btn_Buy_Token = nullptr;
  engine::GameObject* _btn_Buy_Crystal = nullptr;

  void Init(const Json_Model_Furniture& row);
  void Buy_Furniture();
  void PurchaseAble();
  const std::string& FurnitureName() const { return _FurnitureName; }
  const Json_Model_Furniture& Row() const { return _serverFurniture; }

  static std::unique_ptr<engine::GameObject> Build();

 private:
  Json_Model_Furniture _serverFurniture;
  std::shared_ptr<Json_Client_Furniture> _clientFurniture;
  std::string _FurnitureName;
};
