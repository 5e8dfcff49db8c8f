#pragma once
// The campfire's choosing popup ("Campfire"): the owned furniture by category tab and set filter,
// up to 5 chosen copies (10 with the campfire package) in choosing order, the burn-time preview,
// and the confirm button, which asks "UseFurniture" before the chosen copies are used up and the
// fire is lit. Closing without confirming uses nothing and resets the keeper's preview.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "data/model/CompanionRecords.h"
#include "housing/HousingType.h"
#include "housing/campfire/CampfireFurnitureBoxView.h"

class Btn_HousingFilter;
class NPC_Campfire;

class Popup_Campfire : public SystemPopup {
 public:
  static constexpr int kMaxCount = 5;
  static constexpr int kPackageMaxCount = 10;
  // The chosen cells: five to a column, this far apart.
  static constexpr int kSelectedPerColumn = 5;
  static constexpr float kSelectedPitch = 160.0f;
  static constexpr int kPackageOfferIdx = 1009;
  static constexpr int kPackageOfferAfter = 4;  // burns in a day before the offer

  Popup_Campfire() : SystemPopup("Campfire") {}

  void OnEnable() override;
  void SelectCategory(const std::string& categoryTypeName);
  // A tab tap: with at most one finger down.
  void OnSelectedCategory(const std::string& categoryTypeName);
  // A set-filter cell: keeps the set and refills at once.
  void SetFilter(int setKind);
  void SelectFurnitureBox(Box_CampfireFurniture* selectBox);
  void DeselectFurnitureBox(Box_SelectedCampfire* box);
  // The confirm button: asks "UseFurniture" with the chosen furniture grouped by name.
  void Confirm();
  // Uses the chosen copies up and lights the fire.
  void Confirmed();
  void SetEmpty(bool active);
  // The close button and the back key.
  void OnClose() { OnHide(); }

  // The chosen cells grouped by code name in order of first choice.
  std::vector<UseFurnitureData> ChosenFurniture() const;
  const std::vector<Box_SelectedCampfire*>& SelectedBoxes() const { return _selectedBoxList; }
  int SelectedMaxCount() const { return _selectedMaxCount; }
  int SelectedCount() const { return _selectedCount; }
  int CurSetKind() const { return _curSetKind; }
  bool IsFire() const { return _isFire; }
  CampfireCategory* SelectedTab() const { return _seletedCategory; }

  static void Register();

  HousingType CurrentCategoryType = HousingType::None;
  // The category tab of each HousingType name ("All", "Basic", ...).
  std::map<std::string, CampfireCategory*> _categoryDict;
  CampfireFurnitureBoxView* _furnitureBoxView = nullptr;
  Btn_HousingFilter* _filterBtn = nullptr;
  engine::GameObject* _normalObject = nullptr;
  engine::GameObject* _iapObject = nullptr;
  engine::GameObject* _selectedBoxPanel = nullptr;
  engine::GameObject* _selectedBoxView = nullptr;
  engine::GameObject* _timer = nullptr;
  engine::ui::Text* _timerTMP = nullptr;
  engine::GameObject* _confirmBtn = nullptr;
  engine::GameObject* _empty = nullptr;

 protected:
  void OnHideEffects() override;

 private:
  void ChangeCategory(HousingType type);
  void SetTimer(int delta);
  static NPC_Campfire* Keeper();
  void ClearChosen();
  void PlaceSelectedBoxes();

  CampfireCategory* _seletedCategory = nullptr;
  int _curSetKind = -1;
  std::vector<Box_SelectedCampfire*> _selectedBoxList;
  int _selectedCount = 0;
  int _selectedMaxCount = kMaxCount;
  bool _isFire = false;
};
