#pragma once
// One special decoration in the desk lists: its icon ("_Off" until bought), name, price and
// decoration points; once bought its effect and no purchase button. The cell shows only while the
// decoration's unlock condition holds. In a visited town it shows the visited player's purchases.
#include <memory>
#include <string>

#include "data/model/Json_Model_SpecialDeco.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "state/MoneyType.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class SpecialDeco;
struct Json_Client_SpecialDeco;

class Box_SpecialDeco : public engine::Component {
 public:
  static Box_SpecialDeco* Make(engine::GameObject* parent, std::string name, engine::Vector2 position = {0, 0});

  Json_Model_SpecialDeco ModelData;
  std::shared_ptr<Json_Client_SpecialDeco> ClientData;
  engine::Handle<SpecialDeco> Deco;

  engine::ui::Image* _imgDeco = nullptr;
  engine::GameObject* _imgLock = nullptr;
  engine::ui::Button* _btnPurchase = nullptr;
  engine::ui::Text* _txtName = nullptr;
  engine::ui::Text* _txtDoc = nullptr;
  engine::ui::Text* _txtPrice = nullptr;
  engine::ui::Text* _txtDecoPoint = nullptr;
  engine::ui::Text* _txtPurchaseDecoPoint = nullptr;

  void Init(const Json_Model_SpecialDeco& data);
  // The unlock condition holds or the decoration was bought.
  bool IsActivated() const;
  void SetSprite();
  void SetButton();
  void SetDoc();
  void OnSelected();
  // The cell's detail control: while the information desk's special-decoration tab is open, the
  // decoration's detail page and the camera on the decoration.
  void OnShowUpgrade();

 private:
  bool Unlockable() const;

  bool _isFound = false;
  int32_t _quantity = 0;
  MoneyType _moneyType = MoneyType::Diamond;
};
