#pragma once
// Shows the text of a code in the current language, and again whenever the language changes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Text.h"

class GetTextFromCodeName : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void ReadText();
  template <class V>
  void Visit(V& v) {
    v("_isAwake", _isAwake);
    v("_codeName", _codeName);
    v("_text", _text);
    v("_tmp", _tmp);
  }

  bool _isAwake = true;
  std::string _codeName;
  engine::Handle<engine::ui::Text> _text;  // screen label
  engine::Handle<engine::ui::Text> _tmp;   // world-space label
};
