#pragma once
// One hair or skin-colour cell of the first customisation: shown only for an owned part, with the
// icon rule of Box_Customize; a tap hands it to the popup with its _categoryNum (0 hair, 1 skin).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "world/characters/CostumeType.h"

struct Json_Client_Customize;
namespace engine::ui {
class Image;
}

class Box_FirstCustomize : public engine::Component {
 public:
  engine::ui::Image* _itemImg = nullptr;
  engine::GameObject* _categoryImg = nullptr;
  engine::GameObject* _itemSelected = nullptr;
  engine::ui::Image* _boxImage = nullptr;
  engine::Handle<engine::GameObject> _customizePopup;
  int _categoryNum = 0;

  CostumeType Category = CostumeType::None;
  std::string Attachment;
  std::string Design;

  static Box_FirstCustomize* Make(engine::GameObject* parent, engine::GameObject* popup, int categoryNum);

  void Init(std::shared_ptr<Json_Client_Customize> row);
  void Select();
  void Selected();
  void Deselected();
  bool IsSelected() const { return _isSelected; }

 private:
  std::shared_ptr<Json_Client_Customize> _clientCustomize;
  bool _isSelected = false;
};
