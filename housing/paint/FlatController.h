#pragma once
// Floor painting of the room in view: on the paint popup's object, enabled while the popup shows.
// A stroke point (every drag event and a tap) paints the chosen tile on the nearest flat centre or
// erases the tile there; painted tiles wait in a list and join the player's placement records on
// Confirm (replacing the saved tile of the same key in the room); Cancel frees them and shows the
// room's saved tiles as they were when painting began. Each opening starts with empty lists and
// a fresh snapshot.
#include <array>
#include <memory>
#include <string>

#include "core/TouchEvtType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "housing/paint/HousingToolType.h"
#include "state/records/RecordList.h"
#include "world/grid/GridTypes.h"
#include "world/grid/IntVector2.h"

struct Json_Client_PlacementFurniture;
class Btn_FlatPaintControl;
class Box_FlatPaint;
class Popup_FlatPaint;
class PlacementArea;
namespace engine {
class Collider2D;
class TileBase;
}  // namespace engine

class FlatController : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Awake() override;
  // Painting begins: the room in view, the snapshot of its tiles, empty lists, the camera tool.
  void OnEnable() override;
  void OnDisable() override;

  void SelectFlatBox(Box_FlatPaint* box);
  void ChangeState(HousingToolType type);
  void Confirm();
  void TryCancle();
  void Cancle();
  void Hide();
  // The snapshot's tiles erased since painting began, appended to the player's placement list
  // again (Cancel's and the quit's restore); returns those it appended.
  RecordList<Json_Client_PlacementFurniture> PutBackErased();

  void OnPressed(TouchEvtType) {}
  void OnDragged(TouchEvtType evt);
  void OnEndDragged(TouchEvtType evt);
  void OnMultiTouched(TouchEvtType) {}

  // One stroke point at the pointer.
  void TryBrushing();
  void Drawing(IntVector2 p);
  void Erasing(IntVector2 p);

  std::array<Btn_FlatPaintControl*, 3> _btns{};
  HousingToolType CurControlType() const { return _curControlType; }
  HousingLocation CurHousingLocation() const { return _curHousingLocation; }
  bool NeedConfirm() const { return _needConfirm; }
  Box_FlatPaint* SelectedPaintBox() const { return _selectedPaintBox.Get(); }
  // The name of the tile the brush paints ("" before a tile is chosen).
  std::string TileName() const;
  const RecordList<Json_Client_PlacementFurniture>& PrevFlatList() const { return _prevFlatList; }
  const RecordList<Json_Client_PlacementFurniture>& PlacedFlatList() const { return _placedFlatList; }

 private:
  void SavePrevious();

  engine::Handle<Popup_FlatPaint> _flatPaintPopup;
  engine::Handle<Box_FlatPaint> _selectedPaintBox;
  std::shared_ptr<const engine::TileBase> _tileBase;
  HousingToolType _curControlType = HousingToolType::CameraControl;
  engine::Handle<PlacementArea> _nearestArea;
  int _curAreaType = 0;
  engine::Handle<engine::Collider2D> _prevCol;
  HousingLocation _curHousingLocation = HousingLocation::OutDoor;
  bool _needConfirm = false;
  int _placementAreaMask = 0;
  RecordList<Json_Client_PlacementFurniture> _prevFlatList;
  RecordList<Json_Client_PlacementFurniture> _placedFlatList;
};
