#pragma once
// A text label: the shown text is plain state (nothing is drawn).
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {

class Text : public Component {
 public:
  std::string text;

  template <class V>
  void Visit(V& v) {
    v("text", text);
  }
};

}  // namespace engine::ui
