#pragma once
// The furniture set filter above the housing list (and the campfire's list): a drop-down of one
// entry for all sets and one per furniture-shop set, each showing "(owned/candidates)". Choosing
// an entry narrows the popup's list to that set. While the resident tab shows, the button shows
// the resident count instead.
#include <string>
#include <utility>
#include <vector>

#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Text;
}

class Btn_HousingFilter;
class Popup_Campfire;
class Popup_Housing;

class Box_Housing_Filter : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  // (owned, candidates) of a set kind (-1 all sets) under the counting rule of the scene.
  static std::pair<int, int> Count(int setKind, bool isCampfire);

  void Start() override { FindPopups(); }

  void Init(const Json_Model_ShopFurnitureSlot& data, bool isCampfire);
  void Init_All();
  void CheckCondition();
  void Select_Filter();
  void Selected() { _selected = true; }
  void Deselected() { _selected = false; }
  void Enable() { gameObject()->SetActive(true); }
  void Disable() { gameObject()->SetActive(false); }

  int Id() const { return _id; }
  const std::string& Text() const { return _text; }
  bool IsSelected() const { return _selected; }

  Btn_HousingFilter* _housingFilter = nullptr;
  engine::ui::Text* _nameTMP = nullptr;

 private:
  void ShowText();
  // The popup the entry's button sits in, housing or campfire (the other stays empty); looked up
  // once, when the entry starts or is chosen first.
  void FindPopups();

  engine::Handle<Popup_Housing> _popupHousing;
  engine::Handle<Popup_Campfire> _popupCampfire;
  bool _popupsFound = false;

  Json_Model_ShopFurnitureSlot _model;
  int _id = -1;
  std::string _name;
  std::string _text;
  bool _isCampfire = false;
  bool _selected = false;
};

class Btn_HousingFilter : public engine::Component {
 public:
  // One entry's size; the drop-down's height.
  static constexpr float kEntryWidth = 360.0f;
  static constexpr float kEntryHeight = 70.0f;
  static constexpr float kDropDownHeight = 420.0f;

  template <class V>
  void Visit(V&) {}
  void Start() override { Init(); }

  // Builds the button face, its text, the drop-down and one entry per set (once).
  void Init();
  void OnDropDown();
  void OpenDropDownMenu();
  void CloseDropDownMenu();
  void UpdateText(std::string text);
  void SetPrevText() { _prevText = _text; }
  void SetDefault();
  void SetResidentStatus();
  void Enable() { gameObject()->SetActive(true); }
  void Disable() {
    CloseDropDownMenu();
    gameObject()->SetActive(false);
  }

  const std::string& Text() const { return _text; }
  bool IsDropDown() const { return _isDropDown; }
  bool Interactable() const { return _interactable; }
  const std::vector<Box_Housing_Filter*>& Boxes() const { return _boxes; }

  bool _isCampfire = false;
  Box_Housing_Filter* SelectedBox = nullptr;

 private:
  void ShowText();

  std::vector<Box_Housing_Filter*> _boxes;
  engine::ui::Text* _textTMP = nullptr;
  engine::GameObject* _filterDropDown = nullptr;
  std::string _text;
  std::string _prevText;
  bool _isDropDown = false;
  bool _interactable = true;
  bool _initialised = false;
};
