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
struct Json_Model_Furniture;
class Popup_IntuitiveHousing;

// A tab of the quick popup: the housing tab's dot and its own visibility; the tabs of furniture
// that goes inside the house carry a house icon, shown in the town only, whose sprite follows the
// tab's selection.
class IntuitiveHousingCategory : public HousingCategory {
 public:
  static constexpr const char* kHouseIconOn = "Tab_HouseIcon_On";
  static constexpr const char* kHouseIconOff = "Tab_HouseIcon_Off";

  void CheckCondition() override;
  void Enable();
  void Disable();
  void Selected() override;
  void Deseleted() override;

  engine::ui::Image* _houseIcon = nullptr;
  std::string _houseIconOn = kHouseIconOn;
  std::string _houseIconOff = kHouseIconOff;
};

class Box_IntuitiveHousing : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}
  // Builds the cell's icon, count, selection frame and shortcut part on its object.
  void MakeParts();
  // The icon is the icon-atlas sprite of the name; the rows are the player's and the table's.
  void Init(const std::string& furnitureName);
  void CheckOwned();
  // A tap: selects, or on the selected cell goes to the housing popup.
  void Select();
  void MoveToHousingPopup();
  void Deselect();

  bool IsSelected() const { return _isSelected; }
  float IconAlpha() const { return _iconAlpha; }
  int Quantity() const { return _quantity; }

  std::string FurnitureName;
  bool IsIncludedCategory = false;
  engine::ui::Image* _icon = nullptr;
  // The selection frame, and the part shown while the cell is selected (a second tap goes there).
  engine::GameObject* _outline = nullptr;
  engine::GameObject* _shortcuts = nullptr;
  engine::ui::Text* mTxt_Quantity = nullptr;

 private:
  void ShowState();
  // The quick popup the cell sits in, found on first use.
  Popup_IntuitiveHousing* IntuitivePopup();

  engine::Handle<Popup_IntuitiveHousing> _intuitiveHousingPopup;
  std::shared_ptr<Json_Client_Furniture> _clientData;
  std::shared_ptr<Json_Model_Furniture> _modelData;
  int _quantity = 0;
  float _iconAlpha = 1;
  bool _isSelected = false;
};

class IntuitiveFurnitureBoxView;

// Sits on a quick popup cell: the list fills the cell with a row through it ("ScrollCellIndex") and
// names the cell after the row ("Box_IntuitiveHousing_0", ...). The list is the one the cell sits
// under.
class IntuitiveFurnitureScrollIndex : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}
  // The cell's Init with the code name of row idx, then its ownership look (nothing for a row
  // outside the list).
  void ScrollCellIndex(int idx);

  engine::Handle<IntuitiveFurnitureBoxView> _boxView;
  engine::Handle<Box_IntuitiveHousing> _intuitiveBox;
};

class IntuitiveFurnitureBoxView : public Demo::RecycleView_IntuitiveHousing {
 public:
  static constexpr const char* kCellTemplate = "Prefabs/UI/Housing/Box_IntuitiveHousing";
  static constexpr float kCellExtent = 200.0f;
  static constexpr float kCellSize = 180.0f;
  static constexpr int kColumns = 5;
  // The wait, touches blocked, before the list jumps to a go-to target.
  static constexpr float kGotoDelay = 0.1f;

  template <class V>
  void Visit(V& v) {
    RecycleViewAdapter::Visit(v);
  }

  // The rows of a tab (a HousingType number) and set (-1 all sets): every owned furniture in
  // record order, whatever its held count; rows without a static row are left out. The view shows
  // them from the first.
  static std::vector<std::shared_ptr<Json_Client_Furniture>> ListFor(int tab, int setKind);
  void SetCategory(int setKind);
  // Keeps the target and its row's index in the list (0 when absent); after a short wait with
  // touches blocked the view jumps to that row.
  void GotoBox(std::shared_ptr<Json_Client_Furniture> _target) override;
  void Enable();
  void Disable();
  static bool IsIndoorFurniture(int category) { return category == 5 || category == 7; }
  static bool IsOutdoorFurniture(int category) { return category == 0; }
  // The shown cell of a furniture, or null.
  Box_IntuitiveHousing* CellOf(const std::string& furnitureName) const;
  // Every cell made for the list, shown or pooled.
  std::vector<Box_IntuitiveHousing*> Cells() const;

  Popup_IntuitiveHousing* _popup = nullptr;

  // The cell template: the frame that takes the tap, the icon, the count and the selection parts.
  static void RegisterCellTemplate();
};

class Popup_IntuitiveHousing : public SystemPopup {
 public:
  Popup_IntuitiveHousing() : SystemPopup("IntuitiveHousing") {}

  // Multi-finger touch is off while the popup is shown.
  void OnEnable() override;
  void OnDisable() override;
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
