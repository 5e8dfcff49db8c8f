#pragma once
// The cafe screen's side of the merge lessons. Each operation prepares the screen for one lesson:
// it adds the key that admits the one action to learn, highlights its target, points at it and
// locks or frees board slots; the action itself (the energy button, a merge, an order, the shop,
// the board switch) removes the key and moves the lesson on.
//
// When the screen opens with the key EnterToDessertCafe, the key goes, the line
// "Tutorial_23_Content_00" turns clear and the lesson moves on. From the first merge lesson until
// EndTutorial every slot refuses drops but the one freed last.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class MergeBoardView;
class MergeEnergyForPopup;
class MergeMissionView;
class MergeSlot;
class Popup_DessertCafe;

class DessertCafeTutorialHandler : public engine::Component {
 public:
  static constexpr int32_t kSlot27 = 27, kSlot28 = 28, kSlot29 = 29;
  static constexpr int kEventBoardGuideText = 708;

  engine::Handle<MergeBoardView> _mergeBoard;
  engine::Handle<MergeEnergyForPopup> _mergeEnergy;
  engine::Handle<MergeMissionView> _mergeMissionView;
  engine::Handle<engine::GameObject> _mergeShop;
  engine::Handle<engine::GameObject> _uiChangeBoard;
  engine::Handle<Popup_DessertCafe> _popup;

  void OnEnable() override;
  void Start() override;
  void HideMissionView();
  void HighlightMergeEnergy();
  void StartMergeTutorial_27to28();
  void StartMergeTutorial_28to29();
  void ShowMissionView();
  void StartMergeTutorial_Shop();
  void EndTutorial();
  void StartMergeTutorial_EventBoard();

  // The lesson slots by position on the board.
  MergeSlot* _slot_27() const { return Slot(kSlot27); }
  MergeSlot* _slot_28() const { return Slot(kSlot28); }
  MergeSlot* _slot_29() const { return Slot(kSlot29); }

  // The handler of the open cafe screen, or null.
  static DessertCafeTutorialHandler* Current();

 private:
  MergeSlot* Slot(int32_t index) const;
  engine::GameObject* SlotObject(int32_t index) const;
  // Every slot locked but `to`; the highlight between both and the drag guide from one to the other.
  void StartMergeLesson(int32_t from, int32_t to);
};
