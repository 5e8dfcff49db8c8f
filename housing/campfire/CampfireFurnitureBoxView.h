#pragma once
// The campfire popup's parts: a category tab, the list of owned furniture (held copies first, then
// the owned ones with none held, whose cells hide themselves), one cell per furniture with how many
// copies are held and how many are chosen, and the chosen cells in choosing order.
#include <memory>
#include <string>
#include <vector>

#include "core/widgets/recycle/RecycleView_Campfire.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

struct Json_Client_Furniture;
struct Json_Model_Furniture;
class Popup_Campfire;

// A category tab: on and off looks by IsSelected.
class CampfireCategory : public engine::Component {
 public:
  template <class V>
  void Visit(V& v) {
    v("_categoryNum", _categoryNum);
  }
  void Selected() { IsSelected = true; }
  void Deseleted() { IsSelected = false; }

  int _categoryNum = -1;
  bool IsSelected = false;
};

// One owned furniture of the list.
class Box_CampfireFurniture : public engine::Component {
 public:
  static constexpr float kPunch = 0.6f;

  template <class V>
  void Visit(V&) {}

  void Init(const std::shared_ptr<Json_Client_Furniture>& clientFurniture);
  // Held copies as text; a cell with none hides itself.
  void CheckQuantity();
  // Chosen cells of the same furniture, shown when above 0, and the copies left to choose.
  void CheckSelectedQuantity();
  // A tap: chooses one more copy while any is left.
  void Select();

  const std::string& CodeName() const;
  int Quantity() const { return _quantity; }
  int SelectedQuantity() const { return _selectedQuantity; }
  int CurQuantity() const { return _curQuantity; }

  Popup_Campfire* _popup = nullptr;
  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _quantityTMP = nullptr;
  engine::ui::Text* _selectedQuantityTMP = nullptr;

 private:
  std::shared_ptr<Json_Client_Furniture> _clientFurniture;
  std::shared_ptr<Json_Model_Furniture> _serverFurniture;
  int _quantity = 0;
  int _selectedQuantity = 0;
  int _curQuantity = 0;
  engine::tween::TweenPtr _punch;
};

class CampfireFurnitureBoxView;

// Sits on a list cell: the list fills the cell with a row through it ("ScrollCellIndex"). The list
// is the one the cell sits under, and its popup the cell's.
class CampfireFurnitureScrollIndex : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}
  void ScrollCellIndex(int idx);

  engine::Handle<CampfireFurnitureBoxView> _boxView;
  engine::Handle<Box_CampfireFurniture> _campfireBox;
};

// One chosen copy; a tap gives it back.
class Box_SelectedCampfire : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}
  void Init(const std::string& codeName);
  void DeselectFurniture();

  const std::string& CodeName() const { return _codeName; }
  Popup_Campfire* _popup = nullptr;
  engine::ui::Image* _icon = nullptr;

 private:
  std::string _codeName;
};

class CampfireFurnitureBoxView : public Demo::RecycleView_Campfire {
 public:
  static constexpr const char* kCellTemplate = "Prefabs/UI/Campfire/Box_CampfireFurniture";
  static constexpr float kCellExtent = 200.0f;
  static constexpr float kCellSize = 180.0f;
  static constexpr int kColumns = 4;
  static constexpr float kGotoDelay = 0.1f;

  template <class V>
  void Visit(V& v) {
    RecycleViewAdapter::Visit(v);
  }

  // The rows of a tab (a HousingType number; -1 all but houses and floor tiles) and set (-1 all
  // sets): held furniture, then owned furniture with no copy held, each in record order.
  static std::vector<std::shared_ptr<Json_Client_Furniture>> ListFor(int tab, int setKind, bool* anyHeld = nullptr);
  // The view shows the tab's rows from the first.
  void SetCategory(int _setKind);
  // Fills a cell with row idx; the cell is named after its row ("Box_CampfireFurniture_0", ...).
  void ScrollCellIndex(Box_CampfireFurniture* cell, int idx);
  // Scrolls to the row of target (row 0 when absent) 0.1 s later, touches blocked meanwhile.
  void GotoBox(std::shared_ptr<Json_Client_Furniture> target) override;
  // The shown cells recount their chosen copies.
  void CheckSelectedQuantity();
  // The shown cell of a furniture, or null.
  Box_CampfireFurniture* CellOf(const std::string& codeName) const;

  bool IsMovable = true;
  Popup_Campfire* _popup = nullptr;

  // The cell template: the frame that takes the tap, the icon and the held and chosen counts.
  static void RegisterCellTemplate();
};
