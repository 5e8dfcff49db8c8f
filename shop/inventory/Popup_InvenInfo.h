#pragma once
// The detail of an inventory-type reward ("InvenInfo"): Init(type, name) with the type "Item"
// (name: the inventory row's Index), "TokenEvent", "Friend", "Randomgift", "Profile" or
// "ProfileImage" shows the icon, name, type line and description by text code.
#include <string>
#include <tuple>

#include "core/popups/PopupLayout.h"

namespace engine::ui {
class Image;
class Text;
}

class Popup_InvenInfo : public SystemPopup {
 public:
  Popup_InvenInfo() : SystemPopup("InvenInfo") {}

  engine::ui::Image* _itemImage = nullptr;
  engine::ui::Text* _itemNameTMP = nullptr;
  engine::ui::Text* _itemTypeTMP = nullptr;
  engine::ui::Text* _itemContentTMP = nullptr;

  void Init(const std::string& type, const std::string& name);
  void InitPacked(std::tuple<std::string, std::string> args) { Init(std::get<0>(args), std::get<1>(args)); }
  void Hide() override;

  // The text codes shown: name, type line, description.
  const std::string& NameCode() const { return _nameCode; }
  const std::string& TypeCode() const { return _typeCode; }
  const std::string& ContentCode() const { return _contentCode; }
  const std::string& IconName() const { return _iconName; }

  static void Register();

 protected:
  void OnHide() override { Hide(); }

 private:
  void Show(std::string icon, std::string name, std::string type, std::string content);
  std::string _nameCode, _typeCode, _contentCode, _iconName;
};
