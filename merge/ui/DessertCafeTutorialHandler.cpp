/*
 * Sets the cafe screen up for one merge lesson at a time, through handles to its board, energy
 * button, order column, shop and board switch. The handles are resolved at each call, and one that
 * gives null costs only its own part of the setup. Lesson progress sits in the shared
 * TutorialManager, where most lessons add their key before highlighting, while the slot locks sit
 * in the board model. The two merge lessons share StartMergeLesson, and those locks last until
 * EndTutorial.
 */
#include "merge/ui/DessertCafeTutorialHandler.h"

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/math/BigNumber.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeSlot.h"
#include "merge/ui/MergeBoardView.h"
#include "merge/ui/MergeEnergyForPopup.h"
#include "merge/ui/MergeMission.h"
#include "merge/ui/MergeMissionView.h"
#include "merge/ui/Popup_DessertCafe.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Tutorial.h"

namespace {

// Set at each enable, so the handler enabled last is the one Current() gives. It is null before
// the first enable, so callers must test the result.
engine::Handle<DessertCafeTutorialHandler> g_current;

// A line with no record counts as not clear, the same as a record whose Clear is false.
bool LineClear(std::string_view line) {
  const auto row = DataFinder::General().FindClientTutorialCodeNameBy(line);
  return row && row->Clear;
}

// The usual pointer of the cafe lessons.
void PointAt(engine::GameObject* target) {
  Managers::Tutorial().ShowTouchGuide(target, 1, 1, 0, 0, "", false, false, true, TouchGuideDir::Right);
}

}  // namespace

DessertCafeTutorialHandler* DessertCafeTutorialHandler::Current() { return g_current.Get(); }

void DessertCafeTutorialHandler::OnEnable() { g_current = this; }

void DessertCafeTutorialHandler::Start() {
  TutorialManager& tutorial = Managers::Tutorial();
  // Without the key, opening the screen changes nothing. The key is deleted before the lesson
  // moves on, so a later Start stops here unless the key has been added again.
  if (!tutorial.ContainsKey(TutorialKey::EnterToDessertCafe)) return;
  tutorial.DeleteKey(TutorialKey::EnterToDessertCafe);
  tutorial.CheckTutorialClear("Tutorial_23_Content_00");
  tutorial.NextTutorial(false);
}

// Null when the view or its board is missing. The index goes to SlotAt as it is, whereas
// SlotObject checks its own against the view's list.
MergeSlot* DessertCafeTutorialHandler::Slot(int32_t index) const {
  MergeBoardView* view = _mergeBoard.Get();
  return view && view->Board() ? view->Board()->SlotAt(index) : nullptr;
}

// The scene object of a slot, as opposed to the model's slot from Slot(). The list stays empty
// until MergeBoardView::Build has run, so every index gives null before that.
engine::GameObject* DessertCafeTutorialHandler::SlotObject(int32_t index) const {
  MergeBoardView* view = _mergeBoard.Get();
  if (!view || index < 0 || index >= static_cast<int32_t>(view->SlotViews().size())) return nullptr;
  return view->SlotViews()[static_cast<size_t>(index)].slot.Get();
}

void DessertCafeTutorialHandler::HideMissionView() {
  if (MergeMissionView* view = _mergeMissionView.Get()) view->Hide();
}

void DessertCafeTutorialHandler::HighlightMergeEnergy() {
  TutorialManager& tutorial = Managers::Tutorial();
  // The key is added even when the energy button is missing; only the highlight depends on the
  // button.
  tutorial.AddKey(TutorialKey::CreateMergeItem);
  if (MergeEnergyForPopup* energy = _mergeEnergy.Get()) tutorial.StartHighlight(energy->gameObject(), {250, 250});
}

void DessertCafeTutorialHandler::StartMergeLesson(int32_t from, int32_t to) {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.AddKey(TutorialKey::ItemMerge);
  MergeBoardView* view = _mergeBoard.Get();
  if (MergeBoard* board = view ? view->Board() : nullptr) board->StartTutorial();
  // Freed after StartTutorial, because the lock that call puts on the board would otherwise take
  // in this slot too. In the lesson from 28 to 29 the second StartTutorial likewise shuts slot 28,
  // which the lesson before had freed.
  if (MergeSlot* target = Slot(to)) target->IsLockedFromTutorial = false;
  engine::GameObject* a = SlotObject(from);
  engine::GameObject* b = SlotObject(to);
  // The key and the slot locks are already in place here; without both scene objects only the
  // highlight and the drag guide are left out.
  if (!a || !b) return;
  const engine::Vector3 pa = a->transform().position(), pb = b->transform().position();
  // The highlight is centred on the midpoint of both slots. Slots 27 and 28 are columns 2 and 3 of
  // the same row, so it sits on the border between them.
  tutorial.StartHighlight(engine::Vector3{(pa.x + pb.x) / 2, (pa.y + pb.y) / 2, 0}, {260, 120});
  tutorial.ShowDragGuide(a, b, "", 1);
}

void DessertCafeTutorialHandler::StartMergeTutorial_27to28() { StartMergeLesson(kSlot27, kSlot28); }

void DessertCafeTutorialHandler::StartMergeTutorial_28to29() { StartMergeLesson(kSlot28, kSlot29); }

// Turns from the drag guide of the merge lessons to the complete button of the order card. With no
// tutorial card the key is still added, the drag guide still goes and the view is still shown;
// only the highlight and the pointer are missing.
void DessertCafeTutorialHandler::ShowMissionView() {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.AddKey(TutorialKey::ClearMergeMission);
  MergeMissionView* view = _mergeMissionView.Get();
  MergeMission* card = view ? view->TutorialMission() : nullptr;
  if (card) tutorial.StartHighlight(card->gameObject(), {320, 200});
  tutorial.HideDragGuide();
  if (card) {
    PointAt(card->CompleteBtn());
    card->SetTutorial();
  }
  if (view) view->Show();
}

void DessertCafeTutorialHandler::StartMergeTutorial_Shop() {
  TutorialManager& tutorial = Managers::Tutorial();
  // Once however often the lesson comes back to its shop after a restart.
  if (tutorial.TakeLessonGrant(TutorialManager::kCafeCoffeeBeans))
    Managers::Game().GainMoney(MoneyType::CoffeeBeans, engine::BigNumber(20), "Tutorial_DessrtCafe");
  // The old pointer has to go before PointAt shows the shop's own, or this call would take the new
  // one away.
  tutorial.HideTouchGuide(true);
  tutorial.AddKey(TutorialKey::MergeShop);
  engine::GameObject* shop = _mergeShop.Get();
  if (!shop) return;
  tutorial.StartHighlight(shop, {444, 260});
  PointAt(shop);
}

// Ends the lesson on the board only. The tutorial manager has its own EndTutorial, which
// StartMergeTutorial_EventBoard calls right after this one.
void DessertCafeTutorialHandler::EndTutorial() {
  MergeBoardView* view = _mergeBoard.Get();
  if (MergeBoard* board = view ? view->Board() : nullptr) board->EndTutorial();
}

// Takes one of two ways: with an event available it teaches the board switch, otherwise it closes
// the cafe lessons and lets the tutorial go on. A missing popup counts as no event.
void DessertCafeTutorialHandler::StartMergeTutorial_EventBoard() {
  Popup_DessertCafe* popup = _popup.Get();
  TutorialManager& tutorial = Managers::Tutorial();
  if (popup && popup->IsEventable()) {
    if (LineClear("Tutorial_30_Content_00") || !LineClear("Tutorial_23_Content_00")) return;
    MergeBoardView* view = _mergeBoard.Get();
    if (MergeBoard* board = view ? view->Board() : nullptr) board->StartTutorial();
    tutorial.HideTouchGuide(true);
    tutorial.AddKey(TutorialKey::MergeEvent);
    // Marked clear when the lesson is shown, not when the switch is pressed, so the next call with
    // an event stops at the check above.
    tutorial.CheckTutorialClear("Tutorial_30_Content_00");
    engine::GameObject* change = _uiChangeBoard.Get();
    if (!change) return;
    tutorial.StartHighlight(change, {256, 256});
    tutorial.ShowGuideTextWithTarget(change, kEventBoardGuideText, 200, 200);
    PointAt(change);
    return;
  }
  EndTutorial();
  tutorial.EndTutorial();
  // The next lesson starts 0.2 s after the end. The callback captures nothing from this handler,
  // so it does not depend on the cafe screen still being there.
  DeferredCallHelper::DelayCallBack(0.2f, [] { Managers::Tutorial().NextTutorial(false); }, true);
}
