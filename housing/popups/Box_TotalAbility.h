#pragma once
// One line of the total-ability popup: "● " and the display text of an effect kind, its
// "Replace" placeholder replaced by the kind's cached furniture set ability; shown only while
// that value is above 0.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

class Box_TotalAbility : public engine::Component {
 public:
  // A box object (inactive until Init) under parent, with its text child "Txt_Ability".
  static Box_TotalAbility* Make(engine::GameObject* parent, std::string name);

  void Init(std::string_view kind);
  bool IsActivated() const { return _isActivated; }
  const std::string& Kind() const { return _kind; }

  engine::ui::Text* _txtAbility = nullptr;

 private:
  std::string _kind;
  bool _isActivated = false;
};
