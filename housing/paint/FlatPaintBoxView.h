#pragma once
// The paint popup's floor-tile list: one recycled cell (Box_FlatPaint) per floor tile the player
// owns, in record order. The list is set when it is shown; GotoBox jumps to a tile's cell once the
// list holds it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RecycleList.h"

struct Json_Client_Furniture;
class Box_FlatPaint;

class FlatPaintBoxView : public engine::Component {
 public:
  static constexpr float kViewLength = 1000.0f;
  static constexpr float kCellExtent = 200.0f;
  static constexpr float kCellSize = 180.0f;

  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // BoxList = every owned player row whose static category is the floor tile, in record order.
  void SetBox();
  // Waits (one check a frame) until BoxList holds the tile, then jumps to its row (row 0 when the
  // wait is stopped before).
  void GotoBox(const std::string& flatName);
  // A furniture row goes to its code name's cell; no row does nothing.
  void GotoBox(const std::shared_ptr<Json_Client_Furniture>& target);

  std::vector<std::shared_ptr<Json_Client_Furniture>> BoxList;
  bool IsMovable = false;
  int TargetID() const { return _targetID; }
  void JumpTo(int idx);
  engine::ui::RecycleList& Recycler() { return _recycler; }
  const std::vector<Box_FlatPaint*>& Cells() const { return _curList; }
  // The cell showing a tile, or null.
  Box_FlatPaint* CellOf(const std::string& flatName) const;

 private:
  engine::ui::RecycleList _recycler;
  std::vector<Box_FlatPaint*> _curList;
  int _targetID = 0;
  engine::RoutineHandle _gotoRoutine;
};
