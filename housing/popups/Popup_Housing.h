#pragma once
// The housing popup ("MainHousing"): while it is open housing mode is on. A bottom panel holds the
// category tabs and the furniture list; the popup switches tabs, keeps the tabs' new-item dots,
// goes to a furniture's cell for other screens, and on closing ends housing mode, saves the
// player and placement records and runs the compare-save.
//
// Delete mode, floor painting, layout pages, the quick popup and the resident tab's list open
// their popups by name.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/popups/PopupLayout.h"
#include "housing/HousingController.h"
#include "housing/HousingManager.h"
#include "housing/HousingType.h"

class FurnitureBoxView;
class HouseController;
class ResidentHousingBoxView;
class SceneController;
class Btn_HousingFilter;
class HousingTutorialHandler;
class Box_Furniture;

enum class PanelPosition : int { Expanded = 0, Collapsed = 1 };

// The list-size button: one line of cells or two.
class ResizeViewButton : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}
  // The button tap (during a tutorial only when the touch passes the gate).
  void OnSelected();
  void Selected();
  void SetSingleLineLayout();
  void SetMultiLineLayout();
  void Enable() { gameObject()->SetActive(true); }
  void Disable() { gameObject()->SetActive(false); }
  bool IsSelected() const { return _isSelected; }

  FurnitureBoxView* _list = nullptr;
  engine::GameObject* _panel = nullptr;
  float _singleHeight = 280;
  float _multiHeight = 480;
  float PanelHeight() const { return _panelHeight; }

 private:
  bool _isSelected = false;
  float _panelHeight = 280;
};

// A tab button: its HousingType number and new-item dot.
class HousingCategory : public engine::Component {
 public:
  // In the town the resident-plot tab (category 8) shows from this player level.
  static constexpr int32_t kResidentTabLevel = 5;
  template <class V>
  void Visit(V&) {}
  void Start() override;

  virtual void CheckCondition();
  // The dot shows when any new furniture's static category is the tab's number.
  void TryShowNotice();
  virtual void Selected() { IsSelected = true; }
  virtual void Deseleted() { IsSelected = false; }

  int _categoryNum = -1;
  engine::GameObject* _notice = nullptr;
  bool IsSelected = false;
};

class Popup_Housing : public SystemPopup, public HousingPopupLink {
 public:
  // Tab order of _categoryList.
  static constexpr std::array<HousingType, 9> kTabOrder = {
      HousingType::All,  HousingType::Basic, HousingType::Rug,       HousingType::Landmark,      HousingType::Flat,
      HousingType::House, HousingType::Wall, HousingType::WallPaper, HousingType::ResidentHousing};

  Popup_Housing() : SystemPopup("MainHousing") {}

  void OnEnable() override;
  void OnDestroy() override;
  // The end of the opening animation starts a tutorial step.
  void OnShowFinished() override;

  // The HousingType of a name ("Basic" or a number in text); false for anything else.
  static bool ParseHousingType(std::string_view name, HousingType& out);

  void OnSelectedCategory(const std::string& categoryTypeName);
  void SelectCategory(const std::string& categoryTypeName, bool playSFX);
  void ChangeCategory(HousingType type);
  HousingCategory* GetCategory(HousingType type) const;
  void CheckCategoryNotice(HousingType type);
  void PanelUpOrDown(PanelPosition state);
  void HousingPanelUp();
  void HousingPanelDown();
  void ShowButtons();
  void HideButtons();
  void ScrollViewLock(bool hold);
  void SetFilter(int setKind);
  void StartDeleteMode();
  void EndDeleteMode();
  void StartFlatPaintMode();
  void EndFlatPaintMode();
  void ShowIntuitiveHousing();
  void OpenDeleteMode();
  void OpenHousingPage();
  void GoToBox(std::shared_ptr<Json_Client_Furniture> clientData);
  // The touch handler's interaction condition.
  void ChangeEventListenerCondition(HousingBoxInteractionType condition);
  // The close button.
  void OnClose() { OnHide(); }

  // HousingPopupLink
  void OnGhostStarted() override;
  void OnGhostEnded() override;
  void SelectCategory(const std::string& housingTypeName) override { SelectCategory(housingTypeName, false); }
  void CheckQuantity(const std::string& furnitureName) override;
  void Instant_SelectFurniture(const std::shared_ptr<Json_Client_Furniture>& target) override;
  void GoToBoxFromOthers(const std::shared_ptr<Json_Client_Furniture>& target) override;

  // Registers the code-built layout.
  static void Register();

  Box_Furniture* JumpingBox = nullptr;
  HousingType CurrentCategoryType = HousingType::None;
  bool IsTutorial = false;
  bool IsCategoryBtnBlock = false;
  bool IsHide() const { return _isHide; }
  bool ButtonsShown() const { return _buttonsShown; }
  bool PanelDown() const { return _panelDown; }
  int CurSetKind() const { return _curSetKind; }

  FurnitureBoxView* _furnitureBoxView = nullptr;
  std::array<HousingCategory*, 9> _categoryList{};
  engine::GameObject* _housingPanel = nullptr;
  engine::GameObject* _hideBtn = nullptr;
  engine::GameObject* _intuitiveBtn = nullptr;
  engine::GameObject* _deleteModeBtn = nullptr;
  Btn_HousingFilter* _filterBtn = nullptr;
  ResizeViewButton* _resizeViewBtn = nullptr;
  HousingTutorialHandler* _tutorialHandler = nullptr;
  // The scene's housing touch handler, found (switched off or on) when the popup opens.
  HousingController* TouchHandler() const { return _housingController.Get(); }
  // The resident tab's plot list, taken when the tab's list first shows.
  ResidentHousingBoxView* ResidentList() const { return _residentHousingBoxView.Get(); }

 protected:
  void OnHideEffects() override;

 private:
  void SetFurnitureBox(FilterType filter);
  void SetResidentAreaBox();
  void SetTouchHandlerActive(bool active);

  engine::Handle<HousingController> _housingController;
  // The scene's controller and house controller (none in scenes without one), found when the popup
  // opens.
  engine::Handle<SceneController> _sceneController;
  engine::Handle<::HouseController> _houseController;
  engine::Handle<ResidentHousingBoxView> _residentHousingBoxView;
  HousingCategory* _seletedCategory = nullptr;
  FilterType _prevFilterType = FilterType::ALL;
  int _curSetKind = -1;
  bool _buttonsShown = true;
  bool _panelDown = false;
  uint64_t _openSerial = 0;
};
