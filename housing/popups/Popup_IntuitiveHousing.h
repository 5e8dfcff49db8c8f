#pragma once
// The quick housing popup ("IntuitiveHousing"): a grid of every furniture the player owns by
// category tab. A first tap selects a cell; a second tap on it takes the housing popup to that
// furniture (in the town, wall furniture and wallpapers switch it to its House tab) and closes.
#include <memory>
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "core/widgets/recycle/RecycleView_IntuitiveHousing.h"
#include "engine/routine/Routine.h"
#include "housing/HousingType.h"
#include "housing/popups/Popup_Housing.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

struct Json_Client_Furniture;
class Popup_IntuitiveHousing;

// A tab of the quick popup: the housing tab's dot, its own visibility.
class IntuitiveHousingCategory : public HousingCategory {
 public:
  void CheckCondition() override;
};

class Box_IntuitiveHousing : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}
  // Builds the cell's icon, count and selection mark on its object.
  void MakeParts();
  // The list fills the cell with its row idx ("ScrollCellIndex"); the list is the one the cell sits
  // under, and its popup the cell's.
  void ScrollCellIndex(int idx);
  void Init(const std::shared_ptr<Json_Client_Furniture>& clientData);
  void CheckOwned();
  // A tap: selects, or on the selected cell goes to the housing popup.
  void Select();
  void MoveToHousingPopup();
  void Deselect();

  const std::string& FurnitureName() const { return _furnitureName; }
  bool IsSelected() const { return _isSelected; }
  float IconAlpha() const { return _iconAlpha; }
  int Quantity() const { return _quantity; }
  Popup_IntuitiveHousing* _popup = nullptr;
  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _quantityTMP = nullptr;
  engine::GameObject* _selectedObj = nullptr;

 private:
  void ShowState();

  std::shared_ptr<Json_Client_Furniture> _clientData;
  std::string _furnitureName;
  int _quantity = 0;
  float _iconAlpha = 1;
  bool _isSelected = false;
};

class IntuitiveFurnitureBoxView : public Demo::RecycleView_IntuitiveHousing {
 public:
  static constexpr const char* kCellTemplate = "Prefabs/UI/Housing/Box_IntuitiveHousing";
  static constexpr float kCellExtent = 200.0f;
  static constexpr float kCellSize = 180.0f;
  static constexpr int kColumns = 5;

  template <class V>
  void Visit(V& v) {
    RecycleViewAdapter::Visit(v);
  }

  // The rows of a tab (a HousingType number) and set (-1 all sets): every owned furniture in
  // record order, whatever its held count; rows without a static row are left out. The view shows
  // them from the first.
  static std::vector<std::shared_ptr<Json_Client_Furniture>> ListFor(int tab, int setKind);
  void SetCategory(int setKind);
  void ScrollCellIndex(Box_IntuitiveHousing* cell, int idx);
  // The shown cell of a furniture, or null.
  Box_IntuitiveHousing* CellOf(const std::string& furnitureName) const;
  // Every cell made for the list, shown or pooled.
  std::vector<Box_IntuitiveHousing*> Cells() const;

  Popup_IntuitiveHousing* _popup = nullptr;

  // The cell template: the frame that takes the tap, the icon, the count and the selection mark.
  static void RegisterCellTemplate();
};

class Popup_IntuitiveHousing : public SystemPopup {
 public:
  Popup_IntuitiveHousing() : SystemPopup("IntuitiveHousing") {}

  void OnEnable() override;
  void SelectCategory(const std::string& categoryTypeName);
  void SetFurnitureBox();
  void SelectBox(Box_IntuitiveHousing* box);
  // The close button and the back key.
  void OnClose() { OnHide(); }

  static void Register();

  HousingType CurCategoryType = HousingType::None;
  IntuitiveFurnitureBoxView* _furnitureBoxView = nullptr;
  std::vector<IntuitiveHousingCategory*> _categoryList;
  IntuitiveHousingCategory* SelectedTab() const { return _seletedCategory; }
  Box_IntuitiveHousing* SelectedBoxCell() const { return _selectedBox; }

 protected:
  void OnHideEffects() override;

 private:
  IntuitiveHousingCategory* _seletedCategory = nullptr;
  Box_IntuitiveHousing* _selectedBox = nullptr;
};
