#pragma once
// The decoration shop inside the remodeling popup: a type view listing one tab's remodelable types
// and a decoration view listing one type's decorations, with the total bonus of the type's owned
// decorations. Boxes are made once and reused: a list takes the first hidden boxes in list order
// and makes more only when it needs more than any earlier list. A shown box is named by its type or
// its decoration's code and placed in a grid of two rows.
#include <string>
#include <vector>

#include "data/handlers/RemodelingDataHandler.h"
#include "data/model/Json_Model_Remodeling.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine::ui {
class Text;
}

class Box_RemodelingDecoDetail;
class Box_RemodelingDecoTap;

class RemodelingDecoPanel : public engine::Component {
 public:
  // The grids of the type boxes and of the decoration boxes: columns, and the step from one box
  // to the next.
  static constexpr std::size_t kTapColumns = 4;
  static constexpr engine::Vector2 kTapStep{230, 260};
  static constexpr std::size_t kDetailColumns = 5;
  static constexpr engine::Vector2 kDetailStep{196, 270};

  // A panel with its layout (type list, decoration list, back button, bonus line) under parent.
  static RemodelingDecoPanel* Make(engine::GameObject* parent);

  engine::GameObject* _tapContent = nullptr;
  engine::GameObject* _detailContent = nullptr;
  engine::GameObject* _panelList = nullptr;
  engine::GameObject* _panelDetail = nullptr;
  engine::GameObject* _prevBtn = nullptr;
  engine::ui::Text* _effectValueTMP = nullptr;

  // true: the "RemodelingSquare" types 5..11; false: the "RemodelingFoodmarket" types 0..4.
  void SetType(bool areaType);
  void Init(bool areaType);
  void SetTapBox();
  void OnPrevButton();
  void SetDetailBox(RemodelingDecoType type);
  // The type's rows: the first in table order, then the Money 2 rows in table order, then the
  // others by price (lowest first; equal prices keep table order).
  std::vector<Json_Model_Remodeling> SortList(RemodelingDecoType type) const;
  void UpdateStateAllBox();
  // ReadText(effect) with "Replace" made the summed Effect_Value of the type's owned rows.
  void UpdateEffectValue(const std::string& effect, RemodelingDecoType type);
  Box_RemodelingDecoTap* CreateTapBox();
  Box_RemodelingDecoDetail* CreateDetailBox();

  const std::vector<engine::Handle<Box_RemodelingDecoTap>>& BoxTapList() const { return _boxTapList; }
  const std::vector<engine::Handle<Box_RemodelingDecoDetail>>& BoxDetailList() const { return _boxDetailList; }
  const std::vector<RemodelingDecoType>& TypeList() const { return _remodelingDecoTypeList; }

 private:
  std::vector<engine::Handle<Box_RemodelingDecoTap>> _boxTapList;
  std::vector<engine::Handle<Box_RemodelingDecoDetail>> _boxDetailList;
  std::vector<RemodelingDecoType> _remodelingDecoTypeList;
};
