#pragma once
// Shows a greeting in the font of a language code ("KR", "EN", "JP", "CN", "TW"), optionally with
// the brown outline of the font manager.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

class FontTest : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> _tmp;
  std::string _fontKR, _fontEN, _fontJP, _fontCN, _fontTW;  // font asset paths
  bool _outline = false;

  template <class V>
  void Visit(V& v) {
    v("_tmp", _tmp);
    v("_fontKR", _fontKR);
    v("_fontEN", _fontEN);
    v("_fontJP", _fontJP);
    v("_fontCN", _fontCN);
    v("_fontTW", _fontTW);
    v("_outline", _outline);
  }

  void SetText(std::string language);
};
