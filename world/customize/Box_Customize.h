#pragma once
// One owned costume part in the customisation popup's list. A cell is shown only for an owned
// part; its icon is the icon sprite named by its Design (category name + design code), and for
// the design "_0000" "Hair_0000" on a hair cell and "None" on any other. Its "new" badge shows for
// an owned row whose Notice is 1, which turns the row's Notice into 2 (the popup saves the rows).
// The cell's object takes its Design as name.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/event/Event.h"
#include "world/characters/CostumeType.h"

struct Json_Client_Customize;
struct Json_Model_Customize;
class Popup_Customize;

namespace engine::ui {
class Image;
}

class Box_Customize : public engine::Component {
 public:
  static constexpr const char* kOnSprite = "Box_Customize_On";
  static constexpr const char* kOffSprite = "Box_Customize_Off";

  engine::ui::Image* _itemImg = nullptr;
  engine::GameObject* _categoryImg = nullptr;
  engine::GameObject* _itemSelected = nullptr;
  engine::GameObject* _notice = nullptr;
  engine::ui::Image* _boxImage = nullptr;
  engine::Event<> eOnChanged;
  engine::Handle<engine::GameObject> _customizePopup;

  CostumeType Category = CostumeType::None;
  std::string Attachment;
  std::string Design;

  // A cell under parent with its icon, overlay, frame and badge (hidden until Init).
  static Box_Customize* Make(engine::GameObject* parent, engine::GameObject* popup);
  // The icon rule shared by the costume cells.
  static std::string IconName(CostumeType category, const std::string& attachment, const std::string& design);

  void Init(std::shared_ptr<Json_Client_Customize> row);
  // A tap: the popup puts the part on; then eOnChanged unless the title scene is current.
  void Select();
  void Selected();
  void Deselected();
  bool IsSelected() const { return _isSelected; }
  const std::shared_ptr<Json_Client_Customize>& ClientData() const { return _clientCustomize; }

 private:
  void UpdateNotice();

  std::shared_ptr<Json_Client_Customize> _clientCustomize;
  std::shared_ptr<Json_Model_Customize> _serverCustomize;
  bool _isSelected = false;
};
