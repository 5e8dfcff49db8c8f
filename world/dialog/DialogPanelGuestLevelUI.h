#pragma once
// The resident level bar of the dialog panel: the level number and the bar filled to the
// experience over that level's experience (0 when either is 0).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class DialogPanelGuestLevelUI : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> _fillImage;
  engine::Handle<engine::ui::Text> _levelTMP;

  template <class V>
  void Visit(V& v) {
    v("_fillImage", _fillImage);
    v("_levelTMP", _levelTMP);
  }

  // Shows a resident's level and experience (the needed experience from the level table).
  void Init(int32_t level, int32_t exp);
};
