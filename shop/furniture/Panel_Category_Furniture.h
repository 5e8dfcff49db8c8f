#pragma once
// The furniture of one set in two groups of offer boxes: the special pieces (houses, landmarks,
// category 2) and the basic pieces (categories 3 to 7), each group in category then table order.
// Binding another set reuses the boxes made before and hides those left over. The row is as wide as
// its boxes and scrolls sideways, back at its left end for each set bound. It sits on the
// furniture tab's "Furniture" sub-tab, bound to the set whose box was chosen last (the first set
// until then), and binds that set's draw machine when one is in the scene.
#include <memory>
#include <vector>

#include "data/model/Json_Model_Furniture.h"
#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class Box_Shop_Furniture;
class Box_Shop_Furniture_Special;
class Box_Shop_Furniture_AD;

class Panel_Category_Furniture : public engine::Component {
 public:
  static constexpr const char* kObjectName = "Panel_Category_Furniture";

  engine::ui::Text* _panelName = nullptr;
  engine::ui::Image* _Thumbnail = nullptr;
  engine::GameObject* _Scroll = nullptr;
  Box_Shop_Furniture_AD* _furnitureAD = nullptr;
  engine::GameObject* _panel_Furniture_Special = nullptr;
  engine::GameObject* _panel_Furniture_Basic = nullptr;

  void Init_FurnitureSet(const Json_Model_ShopFurnitureSlot& slot, const engine::ui::Image* thumbnail);
  void Sort_FurnitureDataList();
  void ReInit_Lists();
  int GetSetNum() const { return _model.Set_Kind; }
  bool IsBound() const { return !_model.CodeName.empty(); }
  const Json_Model_ShopFurnitureSlot& Model() const { return _model; }

  const std::vector<Box_Shop_Furniture_Special*>& SpecialBoxes() const { return _List_Furniture_Special; }
  const std::vector<Box_Shop_Furniture*>& BasicBoxes() const { return _List_Furniture_Basic; }
  const std::vector<std::shared_ptr<Json_Model_Furniture>>& SpecialRows() const { return _dataList_Furniture_Special; }
  const std::vector<std::shared_ptr<Json_Model_Furniture>>& BasicRows() const { return _dataList_Furniture_Basic; }

  static std::unique_ptr<engine::GameObject> Build();

 private:
  Json_Model_ShopFurnitureSlot _model;
  std::vector<std::shared_ptr<Json_Model_Furniture>> _dataList_Furniture;
  std::vector<std::shared_ptr<Json_Model_Furniture>> _dataList_Furniture_Special;
  std::vector<std::shared_ptr<Json_Model_Furniture>> _dataList_Furniture_Basic;
  std::vector<Box_Shop_Furniture_Special*> _List_Furniture_Special;
  std::vector<Box_Shop_Furniture*> _List_Furniture_Basic;
};
