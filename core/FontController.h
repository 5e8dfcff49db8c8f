#pragma once
// Sets the current font up on its text when its object starts (when _isAwake is set), keeping the
// outline look named by the text's material.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Text.h"

class FontController : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> _tmp;
  std::string _material;
  bool _isAwake = false;

  template <class V>
  void Visit(V& v) {
    v("_tmp", _tmp);
    v("_isAwake", _isAwake);
  }

  void Start() override;
};

// Sets the current font up on the text of its object when the object starts.
class SetupFont : public engine::Component {
 public:
  void Start() override;
};
