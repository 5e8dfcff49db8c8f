/*
 * Leads the player into the dessert cafe and through its merge lessons, one sequence chained to
 * the next. A lesson mark holds the sequence reached; it decides whether the step is due, whether
 * it is done for good and where it resumes. Sequence_02 is the point of re-entry: it fetches the
 * cafe handler that the later sequences share, then starts from the beginning or jumps to the
 * marked lesson. Sequence_08 clears the mark just before it ends the tutorial.
 */
#include "missions/steps/Tutorial_23.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "merge/board/MergeItemType.h"
#include "merge/popups/MergeShopTutorialHandler.h"
#include "merge/ui/DessertCafeTutorialHandler.h"
#include "missions/TutorialManager.h"
#include "missions/steps/LessonLevels.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/records/Json_Client_MergeBoard.h"
#include "state/records/Json_Client_Player.h"
#include "world/CharacterManager.h"
#include "world/npc/NPC_DessertCafe.h"

using namespace tutorial_blocks;

namespace {

NPC_DessertCafe* CafeHost() { return Managers::Character().DessertCafe.Get(); }

}  // namespace

void Tutorial_23::Init(bool isReset) {
  _isReset = isReset;
  if (!isReset) return;
  LockCamera();
  FocusOn(engine::Vector3{-10, 5, 0}, 0, 12);
}

// The merge log fills up during the lesson itself, so an empty log alone can't tell whether the
// step is due. With items in the log and a mark of 4 it still is; with items and a mark of 0 it is
// not.
bool Tutorial_23::Condition() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return player && player->Level >= lesson_levels::kCafe &&
         (Managers::Data().Client_MergeItemLog.empty() || Managers::Tutorial().LessonMark(kProgress) > 0);
}

// Needs both signs: an empty log with no mark means the lesson has not begun, and a mark above 0
// means it was cut off.
bool Tutorial_23::IsDoneForGood() const {
  return !Managers::Data().Client_MergeItemLog.empty() && Managers::Tutorial().LessonMark(kProgress) == 0;
}

void Tutorial_23::Reached(int32_t sequence) { Managers::Tutorial().SetLessonMark(kProgress, sequence); }

void Tutorial_23::Sequence_00() {
  // Writes 1 only over 0. After a restart with a mark of 4, writing it again would lose the place
  // that Sequence_02 goes on from.
  if (Managers::Tutorial().LessonMark(kProgress) == 0) Reached(1);
  Managers::Tutorial().AddKey(TutorialKey::EnterToDessertCafe);
  HideMainScreen();
  NPC_DessertCafe* host = CafeHost();
  if (host) host->SetTutorial();
  LockCamera();
  // The unlock animation starts after the camera move, so the callback checks through the handle
  // that the host still exists.
  engine::Handle<NPC_DessertCafe> target(host);
  FocusOn(host ? host->gameObject() : nullptr, 0.5f, 12, [target] {
    if (NPC_DessertCafe* npc = target.Get()) npc->PlayUnlockAnimation();
  });
  ChainTo(*this, 1);
}

void Tutorial_23::Sequence_01() {
  if (NPC_DessertCafe* host = CafeHost()) PointAt(host->gameObject());
  ChainTo(*this, 2);
}

void Tutorial_23::Sequence_02() {
  _dessertCafeTutorialHandler = DessertCafeTutorialHandler::Current();
  DessertCafeTutorialHandler* handler = _dessertCafeTutorialHandler.Get();
  if (handler) handler->HideMissionView();
  // Back in the cafe after a restart: on with the lesson the board had reached. A merge made just
  // before the quit is saved on the board before the next lesson's mark was kept, so a merge lesson
  // whose result the saved board holds already is passed over (the screen loads the board later).
  int32_t reached = Managers::Tutorial().LessonMark(kProgress);
  // The first row with the given index decides; a slot with no row counts as not holding the item.
  const auto saved = [](int32_t index, MergeItemType type) {
    for (const auto& row : Managers::Data().Client_MergeBoard)
      if (row && row->Index == index) return row->OwnedItem == MergeItemTypeName(type);
    return false;
  };
  // The order of these two tests matters, as the second builds on the first. With a mark of 3,
  // Brown_02 in slot 28 gives 4, and Brown_03 in slot 29 then gives 5; with slot 29 holding
  // something else it stays at 4.
  if (reached == 3 && saved(DessertCafeTutorialHandler::kSlot28, MergeItemType::Brown_02)) reached = 4;
  if (reached == 4 && saved(DessertCafeTutorialHandler::kSlot29, MergeItemType::Brown_03)) reached = 5;
  // The marked sequence is called directly and sets its own mark and follower, so the return must
  // keep the code below from writing 2 over it and chaining Sequence_03. Marks 1 and 2 fall to the
  // default and begin with the energy button.
  switch (reached) {
    case 3: Sequence_03(); return;
    case 4: Sequence_04(); return;
    case 5: Sequence_05(); return;
    case 6: Sequence_06(); return;
    default: break;
  }
  Reached(2);
  if (handler) handler->HighlightMergeEnergy();
  ChainTo(*this, 3);
}

void Tutorial_23::Sequence_03() {
  Reached(3);
  if (DessertCafeTutorialHandler* handler = _dessertCafeTutorialHandler.Get()) handler->StartMergeTutorial_27to28();
  ChainTo(*this, 4);
}

void Tutorial_23::Sequence_04() {
  Reached(4);
  if (DessertCafeTutorialHandler* handler = _dessertCafeTutorialHandler.Get()) handler->StartMergeTutorial_28to29();
  ChainTo(*this, 5);
}

void Tutorial_23::Sequence_05() {
  Reached(5);
  if (DessertCafeTutorialHandler* handler = _dessertCafeTutorialHandler.Get()) handler->ShowMissionView();
  ChainTo(*this, 6);
}

void Tutorial_23::Sequence_06() {
  Reached(6);
  if (DessertCafeTutorialHandler* handler = _dessertCafeTutorialHandler.Get()) handler->StartMergeTutorial_Shop();
  ChainTo(*this, 7);
}

// Writes no mark of its own, so 6 still stands here: a quit during the purchase resumes at
// Sequence_06, which leads to the shop again.
void Tutorial_23::Sequence_07() {
  _mergeShopTutorialHandler = Managers::UI().PopupInstance<MergeShopTutorialHandler>("Popup_MergeShop");
  if (MergeShopTutorialHandler* handler = _mergeShopTutorialHandler.Get()) handler->StartMergeTutorial_PurchaseItem();
  ChainTo(*this, 8);
}

void Tutorial_23::Sequence_08() {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorialPopupable = true;
  tutorial.StopHighlight();
  tutorial.HideTouchGuide(false);
  // Either handle may be empty, for instance when the popup instance was not found, so each is
  // ended on its own.
  if (DessertCafeTutorialHandler* handler = _dessertCafeTutorialHandler.Get()) handler->EndTutorial();
  if (MergeShopTutorialHandler* handler = _mergeShopTutorialHandler.Get()) handler->EndTutorial();
  // Up to this line a restart finds the step still due; once the mark is 0 and the log holds
  // items, IsDoneForGood is true.
  tutorial.SetLessonMark(kProgress, 0);
  tutorial.EndTutorial();
}
