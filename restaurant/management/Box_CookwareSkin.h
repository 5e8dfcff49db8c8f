#pragma once
// One skin of a station in the skin popup: the station's skeleton in the skin's look, the grade's
// background colour, the level, name, coin and speed bonus (+0 % for the default skin) and the
// decoration points. The status object shows for an owned skin, the lock icon for one not owned,
// the check icon for the equipped one. A touch equips an owned skin through the popup or, for a
// skin not owned, opens the trip to the shop; touching the equipped skin does nothing.
#include <memory>
#include <string>

#include "data/handlers/CookwareDataHandler.h"
#include "data/model/Json_Model_Cookware_Skin.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/BigNumber.h"
#include "engine/math/Vector.h"

namespace engine {
class SkeletonGraphic;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class Popup_CookwareSkin;
struct Json_Client_Cookware_Skin;

class Box_CookwareSkin : public engine::Component {
 public:
  static constexpr float kWidth = 230;
  static constexpr float kHeight = 360;

  static Box_CookwareSkin* Make(engine::GameObject* parent, std::string name, engine::Vector2 position = {0, 0});

  Json_Model_Cookware_Skin ModelData;
  std::shared_ptr<Json_Client_Cookware_Skin> ClientData;
  CookwareSkinState State = CookwareSkinState::NotOwned;
  engine::BigNumber CoinBonus;
  float SpeedBonus = 0;

  engine::SkeletonGraphic* _skeleton = nullptr;
  engine::ui::Image* _imgBackground = nullptr;
  engine::GameObject* _status = nullptr;
  engine::GameObject* _imgLock = nullptr;
  engine::GameObject* _imgCheck = nullptr;
  engine::ui::Text* _txtLevel = nullptr;
  engine::ui::Text* _txtName = nullptr;
  engine::ui::Text* _txtCoin = nullptr;
  engine::ui::Text* _txtSpeed = nullptr;
  engine::ui::Text* _txtDecoPoint = nullptr;

  void Init(Popup_CookwareSkin* popup, const Json_Model_Cookware_Skin& skinData);
  void CheckCondition();
  void UpdateSkeletonAndColor();
  void UpdateText();
  // The uniform scale the skeleton of the skin's station kind is drawn at.
  float GetScale() const;
  void PerformNotOwned();
  void PerformOwnedUnconfirmed();
  void PerformOwnedConfirmed();
  void PerformEquipped();
  void OnSelected();
  // Shows the equipped state, marks the record equipped and gives the town station this look.
  void Selected();
  // Shows the owned state and marks the record owned.
  void Deselected();

  static float ScaleOf(std::string_view kind);

 private:
  void SetState(CookwareSkinState state);
  engine::Handle<Popup_CookwareSkin> _popup;
};
