#pragma once
// The housing popup's furniture list: one cell (Box_Furniture, from the cell template
// kCellTemplate) per furniture kind the player owns, with its held count, new mark and, for houses,
// the in-use mark; recycled cells through the list's RecycleScrollView. Each cell carries five touch
// listeners and enables the one of its category.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/TouchEvtType.h"
#include "core/widgets/recycle/RecycleView.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "housing/HousingController.h"
#include "housing/HousingType.h"
#include "housing/popups/ListCells.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

struct Json_Client_Furniture;
struct Json_Model_Furniture;
struct Json_Client_PlacementFurniture;
class Box_Furniture;
class FurnitureBoxView;
class Popup_Housing;

// A cell's touch behaviour; the base holds the press, the upward drag and the release.
class HousingBoxEventListener {
 public:
  // A drag must rise more than this many screen pixels above the press to start a ghost.
  static constexpr float kDragUpPixels = 130.0f;

  virtual ~HousingBoxEventListener() = default;
  virtual void Init(Box_Furniture* box, std::string furnitureName, int categoryType);
  virtual void OnPointerDown(engine::Vector2 screenPos, int touchCount);
  virtual void OnDrag(TouchEvtType evt, engine::Vector2 screenPos);
  virtual void OnEndDrag(TouchEvtType evt);
  virtual void OnPointerClick(int touchCount);
  // Whether this kind starts a ghost on an upward drag.
  virtual bool DragsGhost() const { return true; }

  bool Enabled = false;
  bool Pressed() const { return _pressed; }

 protected:
  HousingController* Controller() const;
  bool Clickable() const;
  bool Selectable() const;
  // Base part of a tap: hides the arrow and clears the drag.
  bool BaseClick();

  Box_Furniture* _box = nullptr;
  int _categoryType = 0;
  engine::Vector2 _eventStartPos{};
  std::string _furnitureName;
  bool _pressed = false;
  bool _dragListening = false;
};

class CommonBoxEventListener : public HousingBoxEventListener {
 public:
  void OnPointerClick(int touchCount) override;
};
class HouseBoxEventListener : public HousingBoxEventListener {
 public:
  void OnPointerClick(int touchCount) override;
  bool DragsGhost() const override { return false; }
};
class WallBoxEventListener : public HousingBoxEventListener {
 public:
  void OnPointerClick(int touchCount) override;
};
class FlatBoxEventListener : public HousingBoxEventListener {
 public:
  void OnPointerClick(int touchCount) override;
  bool DragsGhost() const override { return false; }
};
class WallPaperBoxEventListener : public HousingBoxEventListener {
 public:
  void OnPointerClick(int touchCount) override;
  bool DragsGhost() const override { return false; }
};

class Box_Furniture : public engine::Component,
                      public IFurnitureBox,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IEndDragHandler,
                      public engine::ui::IPointerClickHandler {
 public:
  // The punch of the icon's scale when a ghost starts from the cell.
  static constexpr float kPunch = 0.6f;
  static constexpr float kPunchSeconds = 0.3f;
  // The bounce: the icon jumps this far up and back, without end.
  static constexpr float kJumpHeight = 25.0f;
  static constexpr float kJumpPower = 0.25f;
  static constexpr float kJumpSeconds = 0.25f;

  Box_Furniture();
  template <class V>
  void Visit(V&) {}
  void OnDestroy() override;

  // Builds the cell's parts (icon, count badge, marks) on its object, and its punch and bounce,
  // paused, kept for every fill.
  void MakeParts();
  // Given back to the list's pool ("ScrollCellReturn"), the cell hides.
  void ScrollCellReturn() { Disable(); }
  // The icon is the icon-atlas sprite of the furniture's code name.
  void Init(std::shared_ptr<Json_Client_Furniture> data);
  void CheckOwned();
  void CheckNotice();
  void CheckQuantity();
  void SetListener();
  void Enable();
  void Disable();
  void StartJump();
  void StopJump(TouchEvtType evt);
  void Item_Select();
  void Item_Deselect();
  bool CheckRevertItem(const std::string& name) const { return _furnitureName == name; }

  // IFurnitureBox: the icon punches.
  void Selected() override;
  void Deselected() override { Item_Deselect(); }
  std::shared_ptr<Json_Client_PlacementFurniture> PlacementData() override { return FurnitureData; }

  // Pointer events of the cell, handed to the enabled listener.
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;

  bool HasSpare() const { return _quantity > 0; }
  const std::string& FurnitureName() const { return _furnitureName; }
  int CategoryType() const { return _categoryType; }
  int Quantity() const { return _quantity; }
  float IconAlpha() const { return _iconColor.a; }
  bool NoticeShown() const { return _noticeShown; }
  bool QuantityShown() const { return _quantityShown; }
  bool UsingHouseShown() const { return _usingHouseShown; }
  // The in-use mark of a house cell.
  void UsingHouseOnOff(bool on);
  bool AnimatedMarkShown() const { return _animated; }
  bool ArrowShown() const { return _arrowShown; }
  bool IsJumping() const { return _jumpSeq && _jumpSeq->IsPlaying(); }
  bool IsPunched() const { return _selectedTween && _selectedTween->IsPlaying(); }
  HousingBoxEventListener* CurListener() const { return _curListener; }
  const std::shared_ptr<Json_Client_Furniture>& ClientFurniture() const { return _clientFurniture; }
  std::shared_ptr<Json_Model_Furniture> ServerFurniture() const { return _serverFurniture; }

  std::shared_ptr<Json_Client_PlacementFurniture> FurnitureData;
  bool IsIncludedCategory = false;
  bool IsActivated = false;

  engine::ui::Image* _icon = nullptr;
  engine::GameObject* _quantityObj = nullptr;
  engine::ui::Text* _quantityTMP = nullptr;
  engine::GameObject* _arrow = nullptr;
  engine::GameObject* _action = nullptr;
  engine::GameObject* _notice = nullptr;
  engine::GameObject* _usingHouse = nullptr;
  // Icon tint with nothing held.
  engine::Color _translucentColor{1, 1, 1, 0.5f};

 private:
  // The list the cell sits under.
  FurnitureBoxView* View();
  // Shows the marks and the icon tint as the state says.
  void ShowState();

  FurnitureBoxView* _view = nullptr;
  std::vector<std::unique_ptr<HousingBoxEventListener>> _listeners;
  HousingBoxEventListener* _curListener = nullptr;
  std::shared_ptr<Json_Client_Furniture> _clientFurniture;
  std::shared_ptr<Json_Model_Furniture> _serverFurniture;
  int _categoryType = 0;
  bool _isOwned = false;
  std::string _furnitureName;
  int _quantity = 0;
  engine::Color _iconColor = engine::Color::White();
  bool _noticeShown = false;
  bool _quantityShown = true;
  bool _usingHouseShown = false;
  bool _animated = false;
  bool _arrowShown = false;
  engine::tween::TweenPtr _selectedTween;
  engine::tween::TweenPtr _jumpSeq;
};

// Sits on a list cell: the list fills the cell with a row through it ("ScrollCellIndex"). The list
// is the one the cell sits under.
class FurnitureScrollIndex : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}
  void ScrollCellIndex(int idx);

  engine::Handle<FurnitureBoxView> _boxView;
  engine::Handle<Box_Furniture> _furnitureBox;
};

class FurnitureBoxView : public Demo::RecycleView {
 public:
  static constexpr const char* kCellTemplate = "Prefabs/UI/Housing/Box_Furniture";
  // One cell's extent along the list and its size.
  static constexpr float kCellExtent = 200.0f;
  static constexpr float kCellSize = 180.0f;

  template <class V>
  void Visit(V& v) {
    RecycleViewAdapter::Visit(v);
  }

  void OnDisable() override;

  // The rows of a tab (a HousingType number) and set (-1 all sets) in a scene: held rows first,
  // then the fully placed ones, each in record order; rows without a static row are left out.
  static std::vector<std::shared_ptr<Json_Client_Furniture>> ListFor(int tab, int setKind, bool isTown);
  // Every owned record with its static row, in record order (records without one are skipped).
  static void ForEachOwned(
      const std::function<void(const std::shared_ptr<Json_Client_Furniture>&, const Json_Model_Furniture&)>& visit);
  // The set rule (-1 keeps every set) and the tab rule (All leaves out floor tiles and houses).
  static bool KeptBySetAndTab(const Json_Model_Furniture& row, int setKind, int tab);

  // Rebuilds for the popup's current tab and a set; the view shows the rows from the first.
  void SetCategory(int setKind);
  // Waits (one check a frame) until the list holds the furniture, then scrolls to it; the next
  // cell filled bounces.
  void GotoBox(std::shared_ptr<Json_Client_Furniture> clientData) override;
  void CheckQuantity(const std::string& furnitureName);
  void Enable();
  void Disable();
  static bool IsIndoorFurniture(int category) { return category == 5 || category == 7; }
  static bool IsOutdoorFurniture(int category) { return category == 0; }

  // Fills a cell with row idx; the cell is named after its row ("Box_Furniture_0", ...).
  void ScrollCellIndex(Box_Furniture* cell, int idx);
  // A sideways drag on a cell: the list scrolls by the pointer's move (not while locked).
  void ScrollBy(float pixels);
  // Layout lines across the list (1 or 2), keeping the first row shown.
  void SetLines(int lines);

  // Jumps to a row; the cell filled with it next bounces.
  void SetTarget(int idx);
  // Every cell made so far, shown or pooled.
  std::vector<Box_Furniture*> Cells() const;
  // The cell showing row idx, or null.
  Box_Furniture* CellOfRow(int idx) const;
  // The shown cell of a furniture, or null.
  Box_Furniture* CellOf(const std::string& furnitureName) const;
  bool ScrollEnabled() const { return _scrollEnabled; }
  bool ScrollLocked = false;

  // The cell template: the frame that takes touches, the icon, the count badge and the marks.
  static void RegisterCellTemplate();

 private:
  bool _scrollEnabled = false;
  engine::RoutineHandle _gotoRoutine;
};
