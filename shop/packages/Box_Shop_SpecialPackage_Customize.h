#pragma once
// A costume cell of the special package popup, laid out as its furniture cells: the costume's
// icon (its slot's name and design, "Hair_0000" or "None" for nothing worn) and the selection
// arrow. The popup lists furniture only; the cell is a component that a template can carry.
#include <string>

#include "data/model/Json_Model_Customize.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Box_Shop_SpecialPackage_Customize : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> _icon;
  engine::Handle<engine::GameObject> _arrow;
  engine::Handle<engine::ui::Image> _iconCategory;
  engine::Handle<engine::GameObject> _iconAnim;
  engine::Handle<engine::ui::Text> _nameTMP;
  Json_Model_Customize _data;

  template <class V>
  void Visit(V& v) {
    v("_icon", _icon);
    v("_arrow", _arrow);
    v("_iconCategory", _iconCategory);
    v("_iconAnim", _iconAnim);
    v("_nameTMP", _nameTMP);
  }

  const std::string& CustomizeName() const { return _data.CodeName; }
  void Init(const Json_Model_Customize& data);
  // The arrow shows; Deselected hides it.
  void Selected();
  void Deselected();

  static void Register();
};
