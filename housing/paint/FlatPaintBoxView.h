#pragma once
// The paint popup's floor-tile list: one recycled cell (Box_FlatPaint, from the cell template
// kCellTemplate) per floor tile the player owns, in record order, through the list's
// RecycleScrollView. The list is set when it is shown; GotoBox jumps to a tile's cell once the
// list holds it.
#include <memory>
#include <string>
#include <vector>

#include "core/widgets/recycle/RecycleView.h"
#include "engine/routine/Routine.h"

struct Json_Client_Furniture;
class Box_FlatPaint;

class FlatPaintBoxView : public Demo::RecycleView {
 public:
  static constexpr const char* kCellTemplate = "Prefabs/UI/Housing/Box_FlatPaint";
  static constexpr float kCellExtent = 200.0f;
  static constexpr float kCellSize = 180.0f;

  template <class V>
  void Visit(V& v) {
    RecycleViewAdapter::Visit(v);
  }

  void OnEnable() override;
  void OnDisable() override;

  // BoxList = every owned player row whose static category is the floor tile, in record order; the
  // view shows them from the first.
  void SetBox();
  // Waits (one check a frame) until BoxList holds the tile, then jumps to its row (row 0 when the
  // wait is stopped before).
  void GotoBox(const std::string& flatName);
  // The list's form of the adapter's go-to: not for this list; throws std::logic_error.
  void GotoBox(std::shared_ptr<Json_Client_Furniture> target) override;

  void JumpTo(int idx);
  // Every cell made for the list, shown or pooled.
  std::vector<Box_FlatPaint*> Cells() const;
  // The shown cell of a tile, or null.
  Box_FlatPaint* CellOf(const std::string& flatName) const;

  // The cell template: the frame that takes the tap, the tile's icon and the chosen mark.
  static void RegisterCellTemplate();

 private:
  engine::RoutineHandle _gotoRoutine;
};
