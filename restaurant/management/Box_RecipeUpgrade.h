#pragma once
// One recipe in the food-market management popup: locked, only the station's "_Open" text; open,
// the food's icon and name, the recipe level, the pieces the next level costs (red while too few
// are held), "current% > next%" and the upgrade button, which spends the pieces and raises the
// level.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/model/Json_Model_RecipeUpgrade.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
struct Json_Client_Recipe_Upgrade;

class Box_RecipeUpgrade : public engine::Component {
 public:
  static Box_RecipeUpgrade* Make(engine::GameObject* parent, std::string name, engine::Vector2 position = {0, 0});

  Json_Model_RecipeUpgrade ModelData;
  std::shared_ptr<Json_Client_Recipe_Upgrade> ClientData;

  engine::GameObject* _lockedPanel = nullptr;
  engine::GameObject* _unlockedPanel = nullptr;
  engine::ui::Text* _txtReqCookware = nullptr;
  engine::ui::Text* _txtName = nullptr;
  engine::ui::Text* _txtLevel = nullptr;
  engine::ui::Text* _txtRequirement = nullptr;
  engine::ui::Text* _txtEffectValue = nullptr;
  engine::ui::Image* _imgFood = nullptr;
  engine::ui::Button* _btnUpgrade = nullptr;
  std::vector<std::string> _buttonSprites{"Btn_Gray", "Btn_Green"};  // not upgradeable, upgradeable

  void Init(const Json_Model_RecipeUpgrade& model);
  void CheckCookware();
  void SetIcon();
  void SetNameText();
  void UpdateReqTexts();
  void UpdateLevelText();
  void UpdateRequirementText();
  void UpdateEffectValueText();
  void CheckUpgradeable();
  void OnUpgrade();
  bool IsUpgradeable() const { return _upgradeAble; }

 private:
  std::vector<int32_t> _reqRecipeList;
  bool _upgradeAble = false;
};
