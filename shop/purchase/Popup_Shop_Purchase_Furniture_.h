#pragma once
// The quantity face of the popup "Shop_Purchase_Furniture": one basic furniture bought in any
// quantity for coins or fish coins, up to what the player can pay and the room left below its
// MaxQty. The popup object holds two faces: "Container" (one piece for diamonds, the component
// Popup_Shop_Purchase_Furniture) and "Container_Quantity" (this one); each Init shows its own face.
// A piece priced in diamonds is handed to the diamond face: one piece through the server's
// "Shop_Buy_Furniture" road. A piece already at its MaxQty shows "0 / 0" with the max notice and no
// buy button. One tap buys once: the face refuses further taps until it is bound again.
#include <memory>
#include <string>

#include "data/model/Json_Model_Furniture.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui
struct Json_Client_Furniture;
class Box_Shop_Furniture;
class Panel_Category_Furniture;

class Popup_Shop_Purchase_Furniture_ : public engine::Component {
 public:
  static constexpr const char* kCause = "Purchase_Furniture";
  // The one live face (null once its popup is gone).
  static engine::Handle<Popup_Shop_Purchase_Furniture_> instance;
  static Popup_Shop_Purchase_Furniture_* Instance() { return instance.Get(); }
  // At creation: the first face becomes the instance; a second copy destroys itself.
  void Claim();

  engine::ui::Image* _Icon = nullptr;
  engine::ui::Slider* _Slider = nullptr;
  engine::ui::Text* _Name = nullptr;
  engine::ui::Text* _Count = nullptr;
  engine::ui::Text* _Price = nullptr;
  engine::GameObject* _buyButtons = nullptr;
  engine::GameObject* _maxNotice = nullptr;


  void Init(const Json_Model_Furniture& data, Box_Shop_Furniture* curBox);
  void Update_Price();
  void Button_ChangeValue(int id);
  void Puchase_Furniture();
  void Purchase_Housing();
  void Purchase_Process(bool saveExp);
  void Hide();

  int Quantity() const;
  int Price() const { return _price; }
  bool CanBuy() const { return _canBuy; }

 private:
  void ShowFace(bool quantity);

  Json_Model_Furniture _serverFurniture;
  std::shared_ptr<Json_Client_Furniture> _clientFurniture;
  Panel_Category_Furniture* _panel_Category_Furniture = nullptr;
  std::string _furnitureName;
  int _price = 0;
  // Bound to a piece that can still be bought, and not yet bought.
  bool _canBuy = false;
};
