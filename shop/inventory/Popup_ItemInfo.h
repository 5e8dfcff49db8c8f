#pragma once
// The detail of a furniture, costume, random gift, celebrity or profile image ("ItemInfo"):
// Init(type, code) shows the icon, the name by text code and the type line (the text of the type
// code itself, "Type_06" for profile images).
#include <string>
#include <tuple>

#include "core/popups/PopupLayout.h"

namespace engine::ui {
class Image;
class Text;
}

class Popup_ItemInfo : public SystemPopup {
 public:
  static constexpr float kRandomGiftScale = 2.5f;

  Popup_ItemInfo() : SystemPopup("ItemInfo") {}

  engine::ui::Image* _itemImage = nullptr;
  engine::ui::Text* _itemNameTMP = nullptr;
  engine::ui::Text* _itemTypeTMP = nullptr;

  void Init(const std::string& type, const std::string& code);
  void InitPacked(std::tuple<std::string, std::string> args) { Init(std::get<0>(args), std::get<1>(args)); }
  void Hide() override;

  const std::string& NameCode() const { return _nameCode; }
  const std::string& TypeCode() const { return _typeCode; }
  const std::string& IconName() const { return _iconName; }

  static void Register();

 protected:
  void OnHide() override { Hide(); }

 private:
  std::string _nameCode, _typeCode, _iconName;
};
