#pragma once
// A tappable world button of the house scenes: a tap fires the calls set in the layout. It is
// always on top of every other tap target.
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Selectable.h"
#include "world/touch/ITouchable.h"

class ResidentEntranceButton : public engine::Component, public ITouchable {
 public:
  std::vector<engine::ui::PersistentCall> _onClocked;

  template <class V>
  void Visit(V& v) {
    v("_onClocked", _onClocked);
  }

  void Selected() override;
  void Deselected() override {}
  void Subscribe() override;
  int32_t GetLayer() override { return INT_MAX; }
  float GetYPos() override;
};
