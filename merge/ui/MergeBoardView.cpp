/*
 * Turns the board model's state into pictures and passes pointer input back to it. Awake creates
 * the model and registers this view as its listener, while Build makes the scene objects, whose
 * order in the lists matches the model's slots and locked groups. Each frame the model advances
 * first and then every slot is redrawn from it, so most pictures need no bookkeeping here. The
 * listener calls add what a redraw cannot show, such as moves, merges, the hint's pull and the
 * selection. A drag is kept in three fields from BeginDrag to EndDrag.
 */
#include "merge/ui/MergeBoardView.h"

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "missions/TutorialManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "merge/board/MergeItem.h"
#include "merge/board/MergeItemType.h"
#include "merge/board/MergeLockedGroup.h"
#include "merge/board/MergeSlot.h"
#include "merge/ui/MergeAnimation.h"
#include "merge/ui/MergeItemInfoPanel.h"
#include "merge/ui/MergeItemWrappingPaper.h"
#include "merge/ui/MergeMissionView.h"
#include "merge/ui/MergeSlotView.h"
#include "merge/ui/UI_MergeInventory.h"

namespace {

using popup_layout::AddImage;

engine::ui::RectTransform* Rect(engine::GameObject* go) { return go ? go->GetComponent<engine::ui::RectTransform>() : nullptr; }

}  // namespace

// 35 slots, numbered row by row from the top left. Slots 30 to 34, the bottom row, open at level
// 3, and slots 0 to 4, the top row, at level 5.
MergeBoardLayout MergeBoardView::CafeLayout() { return {kColumns * kRows, {{3, {30, 31, 32, 33, 34}}, {5, {0, 1, 2, 3, 4}}}}; }

void MergeBoardView::Awake() {
  if (!_board) {
    _board = std::make_unique<MergeBoard>(CafeLayout());
    _board->SetListener(this);
  }
}

void MergeBoardView::OnDestroy() {
  // The listener is taken off before the board is destroyed, so the board's teardown cannot call
  // into a view that is itself going away.
  if (_board) _board->SetListener(nullptr);
  _board.reset();
}

// Meant to run once per view, since it appends to the slot and lock lists. Slots are added in
// index order because the rest of the class uses the model's slot index to look up the scene
// objects.
void MergeBoardView::Build() {
  engine::GameObject* root = gameObject();
  const int32_t count = kColumns * kRows;
  for (int32_t i = 0; i < count; ++i) {
    // The grid is centred on this object, with y falling as the row grows. Slot 7 is column 2, row
    // 1, which gives x = (2 - 2) * 150 = 0 and y = (3 - 1) * 150 = 300.
    const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kCell;
    const float y = ((kRows - 1) / 2.0f - static_cast<float>(i / kColumns)) * kCell;
    const std::string name = "Slot_" + engine::text::FormatInt(i / 10) + engine::text::FormatInt(i % 10);
    engine::ui::Image* bg = AddImage(root, name, {x, y}, {kCell - 10, kCell - 10}, "Merge_Slot", true);
    engine::GameObject* slot = bg->gameObject();
    auto* view = slot->AddComponent<MergeSlotView>();
    view->_view = this;
    view->_index = i;
    SlotObjects objects;
    objects.slot = slot;
    objects.item = AddImage(slot, "Item", {0, 0}, {120, 120}, "");
    objects.paper = AddImage(slot, "Paper", {0, 0}, {130, 130}, "Merge_WrappingPaper")->gameObject();
    objects.paper->AddComponent<MergeItemWrappingPaper>();
    objects.marker = AddImage(slot, "Marker", {45, 45}, {40, 40}, "Merge_Check")->gameObject();
    objects.lock = AddImage(slot, "Lock", {0, 0}, {kCell - 10, kCell - 10}, "Merge_Lock")->gameObject();
    // The parts start hidden and stay so until RefreshSlot finds a reason in the model to show
    // them.
    for (engine::GameObject* part : {objects.item->gameObject(), objects.paper.Get(), objects.marker.Get(), objects.lock.Get()})
      part->SetActive(false);
    _slots.push_back(objects);
  }
  const MergeBoardLayout layout = CafeLayout();
  for (const auto& group : layout.groups) {
    LockObjects lock;
    // The panel is laid over the group from its first and last slot, which works for a group that
    // fills one row. For slots 30 to 34, x runs from -300 to 300 and y is -450, so the panel sits
    // at (0, -450) and is 750 wide.
    const engine::Vector2 first = Rect(_slots[static_cast<size_t>(group.slots.front())].slot.Get())->anchoredPosition;
    const engine::Vector2 last = Rect(_slots[static_cast<size_t>(group.slots.back())].slot.Get())->anchoredPosition;
    engine::GameObject* panel = popup_layout::AddPanel(root, "Lock_Lv" + engine::text::FormatInt(group.reqLevel),
                                                      {(first.x + last.x) / 2, first.y}, {kCell * 5, kCell});
    lock.root = panel;
    lock.image = AddImage(panel, "Icon", {-60, 0}, {60, 60}, "Merge_Lock");
    lock.label = popup_layout::AddLabel(panel, "Txt_Level", {30, 0}, {120, 60});
    panel->SetActive(false);
    // The locks follow the order of the layout's groups; Refresh pairs them with the model's
    // locked groups by that position.
    _locks.push_back(lock);
  }
  _aim = AddImage(root, "Frame", {0, 0}, {kCell, kCell}, "Merge_SelectFrame")->gameObject();
  _aim->SetActive(false);
  _mergeAnimationParent = popup_layout::AddPanel(root, "MergeAnimations", {0, 0}, {kCell * kColumns, kCell * kRows});
}

void MergeBoardView::Update() {
  if (!_board) return;
  // The model goes first, so the redraw shows this frame's state and not the last one's.
  _board->Update(engine::Time::deltaTime());
  Refresh();
}

void MergeBoardView::MergeLockSetSprite(const std::string& sprite) {
  for (const LockObjects& lock : _locks)
    if (engine::ui::Image* image = lock.image.Get()) image->sprite = sprite;
}

void MergeBoardView::Refresh() {
  for (int32_t i = 0; i < static_cast<int32_t>(_slots.size()); ++i) RefreshSlot(i);
  if (!_board) return;
  const auto& groups = _board->LockedGroups();
  // Stops at the shorter list, so a board with more or fewer groups than there are panels does not
  // read past either end.
  for (size_t g = 0; g < groups.size() && g < _locks.size(); ++g) {
    engine::GameObject* root = _locks[g].root.Get();
    if (!root) continue;
    const bool locked = groups[g]->IsActive() && groups[g]->IsLock();
    root->SetActive(locked);
    // The text is written only while the group is locked, as the panel is hidden otherwise.
    if (engine::ui::Text* label = _locks[g].label.Get(); label && locked) label->SetText(groups[g]->LabelText());
  }
}

void MergeBoardView::RefreshSlot(int32_t index) {
  MergeSlot* slot = _board ? _board->SlotAt(index) : nullptr;
  // The index must lie within the built slots, as it is not checked here; a listener call that
  // redraws a slot therefore needs Build to have run.
  const SlotObjects& objects = _slots[static_cast<size_t>(index)];
  if (!slot) return;
  MergeItem* item = slot->OwnedItem();
  const bool dragged = index == _dragFrom;
  if (engine::ui::Image* image = objects.item.Get()) {
    const bool shown = item && item->IsActivated && item->IsShown();
    if (shown) image->sprite = std::string(MergeItemTypeName(item->Type()));
    // When the model has no item in the slot a drag started from, the picture stays on with its
    // last sprite, so the drag still has something to move.
    if (dragged && !item) {
      image->gameObject()->SetActive(true);
    } else {
      image->gameObject()->SetActive(shown);
    }
  }
  if (engine::GameObject* paper = objects.paper.Get()) paper->SetActive(slot->IsWrappingPaperShown());
  if (engine::GameObject* marker = objects.marker.Get()) marker->SetActive(slot->IsMissionMarkerShown());
  if (engine::GameObject* lock = objects.lock.Get()) lock->SetActive(slot->IsLocked());
}

// The lowest index wins if rectangles overlap, and inactive slots are passed over. The slot
// pictures are 140 wide in cells of 150, so a point in the gap between two slots gives -1.
int32_t MergeBoardView::FindMergeSlotOnDrop(engine::Vector2 screen) const {
  for (int32_t i = 0; i < static_cast<int32_t>(_slots.size()); ++i) {
    engine::GameObject* slot = _slots[static_cast<size_t>(i)].slot.Get();
    if (slot && slot->activeInHierarchy() && engine::ui::ScreenRectOf(*slot).Contains(screen)) return i;
  }
  return -1;
}

bool MergeBoardView::FindMergeInventory(engine::Vector2 screen) const {
  UI_MergeInventory* inventory = _mergeInventoryUI.Get();
  // The lessons leave the inventory shut, as its button is.
  return !Managers::Tutorial().IsTutorial && inventory && inventory->gameObject()->activeInHierarchy() &&
         engine::ui::ScreenRectOf(*inventory->gameObject()).Contains(screen);
}

// An index outside the slots throws through at(), while a slot whose object is gone gives the zero
// point.
engine::Vector2 MergeBoardView::SlotCentre(int32_t index) const {
  engine::GameObject* slot = _slots.at(static_cast<size_t>(index)).slot.Get();
  return slot ? engine::ui::ScreenRectOf(*slot).center() : engine::Vector2{};
}

// An item that sits in no slot gives -1, which callers must test before using it as an index.
int32_t MergeBoardView::SlotOf(const MergeItem& item) const { return item.CurrentSlot ? item.CurrentSlot->Index() : -1; }

void MergeBoardView::TapSlot(int32_t index, engine::Vector2 screen) {
  MergeSlot* slot = _board ? _board->SlotAt(index) : nullptr;
  if (!slot) return;
  // The item gets unscaled time, so what it works out between taps does not change with the game's
  // time scale.
  if (MergeItem* item = slot->OwnedItem()) item->OnPointerDown(engine::Time::unscaledTimeAsDouble(), screen);
}

void MergeBoardView::BeginDrag(int32_t index, engine::Vector2 screen) {
  MergeSlot* slot = _board ? _board->SlotAt(index) : nullptr;
  MergeItem* item = slot ? slot->OwnedItem() : nullptr;
  // The item may refuse the drag. The drag fields are written only after it agrees, so after a
  // refusal Drag and EndDrag do nothing.
  if (!item || !item->OnBeginDrag()) return;
  _dragFrom = index;
  _dragStart = screen;
  _draggedItem = item;
}

void MergeBoardView::Drag(engine::Vector2 screen) {
  if (_dragFrom < 0) return;
  // The picture rests at (0, 0) in its slot, so the pointer's way since the start is its position.
  // A drag from (400, 300) to (430, 280) puts it at (30, -20).
  if (engine::ui::Image* image = _slots[static_cast<size_t>(_dragFrom)].item.Get())
    if (auto* rt = Rect(image->gameObject())) rt->anchoredPosition = screen - _dragStart;
}

void MergeBoardView::EndDrag(engine::Vector2 screen) {
  if (_dragFrom < 0 || !_board) return;
  const int32_t from = _dragFrom;
  MergeItem* item = _draggedItem;
  // The drag is cleared before the item hears of its end, so listener calls made during OnEndDrag,
  // and the Refresh after it, no longer treat this slot as dragged.
  _dragFrom = -1;
  _draggedItem = nullptr;
  if (engine::ui::Image* image = _slots[static_cast<size_t>(from)].item.Get())
    if (auto* rt = Rect(image->gameObject())) rt->anchoredPosition = {};
  if (!item) return;
  const int32_t to = FindMergeSlotOnDrop(screen);
  // A slot under the pointer comes before the inventory button. When neither is hit, the item gets
  // a null slot and false, and decides for itself what follows.
  const bool overInventory = to < 0 && FindMergeInventory(screen);
  item->OnEndDrag(to >= 0 ? _board->SlotAt(to) : nullptr, overInventory);
  Refresh();
}

// Redraws the slot at once; the animation only scales a picture that already shows the new item.
// The model's item stays in its moving state until SetMoving(false), so each way through the
// animated part has to lead there.
void MergeBoardView::OnItemBound(MergeSlot& slot, MergeItem& item, bool moveAnimation) {
  RefreshSlot(slot.Index());
  if (!moveAnimation) return;
  engine::ui::Image* image = _slots[static_cast<size_t>(slot.Index())].item.Get();
  MergeItem* moving = &item;
  MergeBoard* board = _board.get();
  if (!image) {
    // With no picture there is no tween to end the move, so it ends here; otherwise the item would
    // go on refusing touches.
    item.SetMoving(false);
    return;
  }
  engine::Transform& t = image->gameObject()->transform();
  // The picture starts at 80% of its size and grows to full size in 0.2 s.
  t.SetLocalScale({0.8f, 0.8f, 1});
  engine::Handle<MergeBoardView> self(this);
  engine::tween::Scale(t, 1.0f, kMoveSeconds)->SetTarget(image->gameObject())->OnComplete([self, moving, board] {
    // The item ends its move only while the same board still holds it.
    if (MergeBoardView* view = self.Get(); view && view->_board.get() == board) moving->SetMoving(false);
  });
}

void MergeBoardView::OnSlotSelected(MergeSlot& slot) {
  if (MergeItemInfoPanel* panel = _mergeItemInfoPanel.Get()) {
    panel->SetInfo(slot);
    panel->Enable();
  }
  if (engine::GameObject* frame = _aim.Get()) {
    frame->SetActive(true);
    // The frame and the slots have the same parent, so the slot's anchored position can be copied
    // without conversion.
    if (auto* rt = Rect(frame)) rt->anchoredPosition = Rect(_slots[static_cast<size_t>(slot.Index())].slot.Get())->anchoredPosition;
  }
}

void MergeBoardView::OnSlotDeselected() {
  if (MergeItemInfoPanel* panel = _mergeItemInfoPanel.Get()) panel->Disable();
  if (engine::GameObject* frame = _aim.Get()) frame->SetActive(false);
}

void MergeBoardView::OnUseItem(MergeItem& item) {
  (void)item;
  if (MergeItemInfoPanel* panel = _mergeItemInfoPanel.Get()) panel->OnUse();
}

// The pool grows only when every picture is in use, so its size follows the largest number of
// merges shown at once. It gives null when there is no parent to make a new one under, as before
// Build.
MergeAnimation* MergeBoardView::GetMergeAnimation() {
  for (const engine::Handle<MergeAnimation>& handle : _mergeAnimationList)
    if (MergeAnimation* animation = handle.Get(); animation && !animation->IsActivated) return animation;
  engine::GameObject* parent = _mergeAnimationParent.Get();
  if (!parent) return nullptr;
  MergeAnimation* animation = MergeAnimation::Make(parent);
  _mergeAnimationList.emplace_back(animation);
  return animation;
}

void MergeBoardView::OnMergeAnimationStarted(const MergeAnimationState& anim) {
  if (!anim.slot) return;
  MergeAnimation* animation = GetMergeAnimation();
  if (!animation) return;
  if (auto* rt = Rect(animation->gameObject()))
    rt->anchoredPosition = Rect(_slots[static_cast<size_t>(anim.slot->Index())].slot.Get())->anchoredPosition;
  // The address of the model's state is the key by which OnMergeAnimationEnded finds this picture
  // again, so the model has to report the end with the same object it reported at the start.
  animation->State = &anim;
  animation->SetImage(anim.type);
  animation->Play();
}

void MergeBoardView::OnMergeAnimationEnded(const MergeAnimationState& anim) {
  for (const engine::Handle<MergeAnimation>& handle : _mergeAnimationList)
    if (MergeAnimation* animation = handle.Get(); animation && animation->IsActivated && animation->State == &anim)
      animation->Disable();
  // Redrawn at once, so the slot shows the result in the same step in which the merge picture
  // goes.
  Refresh();
}

void MergeBoardView::OnMagnetStarted(MergeItem& item, MergeItem& toward) {
  const int32_t from = SlotOf(item), to = SlotOf(toward);
  if (from < 0 || to < 0) return;
  engine::ui::Image* image = _slots[static_cast<size_t>(from)].item.Get();
  if (!image) return;
  engine::Vector2 d = Rect(_slots[static_cast<size_t>(to)].slot.Get())->anchoredPosition -
                      Rect(_slots[static_cast<size_t>(from)].slot.Get())->anchoredPosition;
  const float length = d.Magnitude();
  // Shortens the way between the slots to 20 units and keeps its direction. From slot 7 at (0,
  // 300) to slot 13 at (150, 150) the way is (150, -150), about 212 long, and the pull becomes
  // about (14.1, -14.1). A length of 0 is left alone to avoid dividing by it.
  if (length > 0) d = d * (kMagnetPull / length);
  if (auto* rt = Rect(image->gameObject())) rt->anchoredPosition = d;
}

void MergeBoardView::OnMagnetStopped(MergeItem& item) {
  const int32_t from = SlotOf(item);
  // The picture under a drag is left where it is, as Drag sets its position and a reset would make
  // it jump back to its slot.
  if (from < 0 || from == _dragFrom) return;
  if (engine::ui::Image* image = _slots[static_cast<size_t>(from)].item.Get())
    if (auto* rt = Rect(image->gameObject())) rt->anchoredPosition = {};
}

void MergeBoardView::OnInventoryChanged() {
  if (UI_MergeInventory* inventory = _mergeInventoryUI.Get()) inventory->UpdateInventory();
}

void MergeBoardView::OnBoardReady() {
  Refresh();
  // Awake only creates the board; the order column waits for this call, after the slots have been
  // redrawn.
  if (MergeMissionView* missions = _mergeMissionView.Get()) missions->Init();
}
