#pragma once
// The set-effect line of the set popups: the enabled face with the effect of the highest tier the
// player's owned count reaches (Set_Num1..3 give Set_Effect1..3), or the disabled face below the
// first tier; a package offer (isIAP) always shows the third tier. Hidden for set kind 0. Its
// button opens the tier popup "Shop_FurnitureAbility" outside a tutorial.
#include <string>

#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

class FurnitureSetAbilityPanel : public engine::Component {
 public:
  engine::GameObject* _enabledObj = nullptr;
  engine::GameObject* _disabledObj = nullptr;
  engine::ui::Text* _abilityTMP = nullptr;
  Json_Model_ShopFurnitureSlot _model;

  void Init(const Json_Model_ShopFurnitureSlot& slot);
  void UpdateGUI(bool isIAP);
  void Open_Ability();

  // The code-built line under parent: "Obj_Enabled" with "Txt_Ability", "Obj_Disabled" and the
  // button "Btn_Ability".
  static FurnitureSetAbilityPanel* Make(engine::GameObject* parent, std::string name);
};
