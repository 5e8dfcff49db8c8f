#pragma once
// One furniture of a set popup: icon, name, price (blank for set kind 0), decoration points,
// category, the animated and owned marks, and the level lock of wall furniture (category 5 below
// gacha level 3). While active it follows eGachaLevelUp (lock), eGainFurniture (owned mark) and
// eChangeShopMode (the arrow hides; entering information mode blanks the price). Select opens the
// furniture purchase popup unless a tutorial runs, the set is of kind 0, the box is locked or more
// than one finger touches; a tap on the box itself selects it in its popup.
#include <memory>
#include <string>

#include "data/model/Json_Model_Furniture.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class Popup_Shop_FurnitureSetLearnMore;

class Box_Shop_FurnitureSetLearnMore : public engine::Component {
 public:
  static constexpr int kWallFurnitureRequiredLevel = 3;

  engine::ui::Image* _icon = nullptr;
  engine::ui::Image* _iconCategory = nullptr;
  engine::GameObject* _arrow = nullptr;
  engine::GameObject* _iconAnim = nullptr;
  engine::GameObject* _owned = nullptr;
  engine::GameObject* _levelLockPanel = nullptr;
  engine::ui::Text* _reqLevelTMP = nullptr;
  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::ui::Text* _decoPointTMP = nullptr;
  bool _isNomalKind = false;
  bool _isLock = false;

  void OnEnable() override;
  void OnDisable() override;

  void Init(std::shared_ptr<Json_Model_Furniture> row);
  void Select();
  void Selected();
  void Deselected();
  void CheckOwned();
  void CheckUnlock();
  void ChangeMode();

  const std::string& FurnitureName() const;
  const std::shared_ptr<Json_Model_Furniture>& Data() const { return _data; }

  // A code-built box under parent: "Btn_Box" (selects it in its popup) and "Btn_Purchase" (Select).
  static Box_Shop_FurnitureSetLearnMore* Make(engine::GameObject* parent, std::string name);

 private:
  Popup_Shop_FurnitureSetLearnMore* LearnMorePopup();

  engine::Handle<Popup_Shop_FurnitureSetLearnMore> _learnMorePopup;
  std::shared_ptr<Json_Model_Furniture> _data;
};
