#pragma once
// The merge board's scene objects on the cafe screen. It owns the board model, drives its Update
// once a frame and shows what the model tells its listener: each slot's item picture (the item's
// type name in the merge-item atlas), its wrapping paper, its order tick, the lock over a locked
// group's slots with the required level, the selection frame on the selected slot, the merge
// picture while two halves meet, the hint's pull and the items' moves into slots (the model's
// items take touches again when the move ends). Selections and uses go to the item panel; the
// load's finish builds the order column. A drag ending over the inventory button stores the item
// there; inventory changes redraw the button.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardListener.h"

namespace engine::ui {
class Image;
class Text;
}
class MergeAnimation;
class MergeItemInfoPanel;
class MergeMissionView;
class UI_MergeInventory;

class MergeBoardView : public engine::Component, public MergeBoardListener {
 public:
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kRows = 7;
  static constexpr float kCell = 150;
  static constexpr float kMoveSeconds = 0.2f;
  static constexpr float kMagnetPull = 20;
  static MergeBoardLayout CafeLayout();

  struct SlotObjects {
    engine::Handle<engine::GameObject> slot;
    engine::Handle<engine::ui::Image> item;
    engine::Handle<engine::GameObject> paper;
    engine::Handle<engine::GameObject> marker;
    engine::Handle<engine::GameObject> lock;
  };
  struct LockObjects {
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Text> label;
  };

  engine::Handle<MergeItemInfoPanel> _mergeItemInfoPanel;
  engine::Handle<MergeMissionView> _mergeMissionView;
  // The inventory button: a drop on it stores the dragged item.
  engine::Handle<UI_MergeInventory> _mergeInventoryUI;
  engine::Handle<engine::GameObject> _aim;
  // The parent of the merge pictures, which the board makes as merges need them.
  engine::Handle<engine::GameObject> _mergeAnimationParent;

  // Makes the slots, locks, frame and merge picture under this object.
  void Build();
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  MergeBoard* Board() const { return _board.get(); }
  // The locked groups' picture of the board on display.
  void MergeLockSetSprite(const std::string& sprite);
  const std::vector<SlotObjects>& SlotViews() const { return _slots; }
  // The slot whose rectangle holds the screen point, or -1.
  int32_t FindMergeSlotOnDrop(engine::Vector2 screen) const;
  // Whether a drop at the screen point lands on the inventory button (shut during lessons).
  bool FindMergeInventory(engine::Vector2 screen) const;
  // The screen centre of a slot.
  engine::Vector2 SlotCentre(int32_t index) const;
  // Redraws every slot from the model.
  void Refresh();
  // The first merge picture not in use, or a new one under the parent.
  MergeAnimation* GetMergeAnimation();
  const std::vector<engine::Handle<MergeAnimation>>& MergeAnimations() const { return _mergeAnimationList; }

  // Pointer events of the slots (screen points).
  void TapSlot(int32_t index, engine::Vector2 screen);
  void BeginDrag(int32_t index, engine::Vector2 screen);
  void Drag(engine::Vector2 screen);
  void EndDrag(engine::Vector2 screen);

  // ---- MergeBoardListener
  void OnItemBound(MergeSlot& slot, MergeItem& item, bool moveAnimation) override;
  void OnSlotSelected(MergeSlot& slot) override;
  void OnSlotDeselected() override;
  void OnUseItem(MergeItem& item) override;
  void OnMergeAnimationStarted(const MergeAnimationState& anim) override;
  void OnMergeAnimationEnded(const MergeAnimationState& anim) override;
  void OnLockedGroupChanged(MergeLockedGroup&) override { Refresh(); }
  void OnLockedGroupOpened(MergeLockedGroup&) override { Refresh(); }
  void OnMagnetStarted(MergeItem& item, MergeItem& toward) override;
  void OnMagnetStopped(MergeItem& item) override;
  void OnBoardReady() override;
  void OnInventoryChanged() override;

 private:
  void RefreshSlot(int32_t index);
  int32_t SlotOf(const MergeItem& item) const;

  std::unique_ptr<MergeBoard> _board;
  std::vector<SlotObjects> _slots;
  std::vector<LockObjects> _locks;
  std::vector<engine::Handle<MergeAnimation>> _mergeAnimationList;
  int32_t _dragFrom = -1;
  engine::Vector2 _dragStart{};
  MergeItem* _draggedItem = nullptr;
};
