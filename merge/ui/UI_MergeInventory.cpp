/*
 * Keeps the gauge in step with the board: a count copies the board's open slots into openList and
 * draws the fill from that copy. UpdateInventory adds the bounce, and a tap hands the same board
 * to the popup.
 */
#include "merge/ui/UI_MergeInventory.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "merge/board/MergeBoard.h"
#include "merge/popups/Popup_MergeInventory.h"
#include "merge/ui/MergeBoardView.h"
#include "missions/TutorialManager.h"

void UI_MergeInventory::UpdateInventory() {
  InventoyAnimation();
  UpdateCountFill();
}

void UI_MergeInventory::InventoyAnimation() {
  engine::GameObject* icon = _icon.Get();
  if (!icon) return;
  // The bounce may finish after the icon is gone; through the handle the callback then does
  // nothing. Otherwise it settles the scale at 0.9.
  engine::Handle<engine::GameObject> target(icon);
  engine::tween::PunchScale(icon->transform(), {0.3f, 0.3f, 0.3f}, 0.3f, 1, 1)
      ->SetEase(engine::tween::Ease::InElastic)
      ->SetTarget(icon)
      ->OnComplete([target] {
        if (engine::GameObject* go = target.Get()) go->transform().SetLocalScale({0.9f, 0.9f, 0.9f});
      });
}

float UI_MergeInventory::FillOf(const RecordList<Json_Client_MergeInventory>& rows) {
  int open = 0, held = 0;
  for (const auto& row : rows) {
    if (!row || !row->Open) continue;
    ++open;
    // With five rows, four of them open and one of those holding "Cup_2", the gauge is 1 / 4 =
    // 0.25.
    if (row->ItemName.find('_') != std::string::npos) ++held;
  }
  return open == 0 ? 0.0f : static_cast<float>(held) / static_cast<float>(open);
}

void UI_MergeInventory::UpdateCountFill() {
  MergeBoardView* view = _mergeBoard.Get();
  MergeBoard* board = view ? view->Board() : nullptr;
  openList.clear();
  // Without a board the list stays empty and the gauge keeps its last fill.
  if (!board) return;
  for (const auto& row : board->InventoryList())
    if (row && row->Open) openList.push_back(row);
  if (engine::ui::Image* fill = _fill.Get()) fill->fillAmount = FillOf(openList);
}

void UI_MergeInventory::OnShowPopup() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  // The board is resolved when the callback runs, so Init gets null if it has gone by then.
  engine::Handle<MergeBoardView> board = _mergeBoard;
  Managers::UI().ShowPopupThen<Popup_MergeInventory>(
      "MergeInventory", [board](Popup_MergeInventory& inventory) { inventory.Init(board.Get()); });
}
