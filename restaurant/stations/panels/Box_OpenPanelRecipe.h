#pragma once
// One recipe-piece cell of the station-opening panel: the pieces of one kind (0, 1, 2 for
// "RecipePiece_01" to "RecipePiece_03") that opening the station needs against those held. A kind
// the station does not need is hidden and counts as enough. A tap opens the piece purchase popup.
#include <cstdint>

#include "data/model/Json_Model_Cookware.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class Box_OpenPanelRecipe : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> _icon;
  engine::Handle<engine::ui::Text> _qtyTMP;

  template <class V>
  void Visit(V& v) {
    v("_icon", _icon);
    v("_qtyTMP", _qtyTMP);
  }

  void Init(const Json_Model_Cookware& data, int32_t num);
  bool IsEnough() const { return _isEnough; }
  void Enable();
  void Disable();
  void OnSeleted();

 private:
  Json_Model_Cookware _data;
  int32_t _num = 0;
  bool _isEnough = false;
};
