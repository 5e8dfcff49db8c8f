#pragma once
// The customisation popup ("Customize"): dresses "Player" and "Partner" in the parts they own,
// renames them, picks a costume preset, draws a random outfit, offers the daily costume advert and
// leads to the shop's costume tab. Each change goes through the selected portrait's ChangeClothes,
// which writes the worn row and the preset in use and saves them.
//
// The popup is kept between openings: every opening starts afresh (the player selected, the
// preset in use applied, the "Hair" tab, the tab badges worked out again).
//
// Closing (Hide) first checks both typed names (customize_names::IsAllowedName against the
// service's forbidden-word list): a failing name shows the "Notice_Forbiddenword" toast and keeps
// the popup open. Otherwise the names are stored (trimmed, the default name when empty, cut to
// 8), every dressed character reloads its clothes, and the popup closes behind a curtain; while a
// trip is agreed it closes at once without the curtain, for the trip to start. ForcedHide skips
// the check and the curtain.
#include "core/rewards/OwedGrants.h"
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/popups/PopupBase.h"
#include "world/characters/CostumeType.h"

class Box_Customize;
class Box_CustomizeSlot;
class CustomizeCategory;
class SpineController;

namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Image;
class InputField;
class ScrollRect;
}

class Popup_Customize : public PopupBase {
 public:
  // The daily advert's costume (the category as id), owed from its reward until the reveal grants
  // it.
  static constexpr const char* kAdvertGrant = "CustomizeAD";
  static constexpr const char* kAdvertKind = "CustomizeAdvertDraw";
  static constexpr const char* kAdvertCause = "Shop_CustomizeAD";
  static void PayAdvert(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);

  enum class CharacterType : int { Player = 0, Partner = 1 };
  static constexpr int kPresetCells = 6;

  Popup_Customize() : PopupBase("Customize") {}

  // ---- set by the layout
  engine::ui::ScrollRect* _boxView = nullptr;
  engine::GameObject* _boxContent = nullptr;
  engine::GameObject* _playerPanel = nullptr;
  engine::GameObject* _partnerPanel = nullptr;
  SpineController* _playerUISpine = nullptr;
  SpineController* _partnerUISpine = nullptr;
  std::map<std::string, CustomizeCategory*, std::less<>> _categoryDic;
  engine::ui::Image* _Btn_selectChar = nullptr;
  std::vector<std::string> _Sprite_selectChar;
  engine::ui::InputField* _inputField_Player = nullptr;
  engine::ui::InputField* _inputField_Partner = nullptr;
  std::vector<Box_CustomizeSlot*> _boxCustomizeSlotList;
  engine::ParticleSystem* _dustEffect = nullptr;
  engine::GameObject* _btnAD = nullptr;
  engine::GameObject* _btnSold = nullptr;
  engine::GameObject* _adIcon = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void SelectCategory(std::string_view categoryName);
  void SelectBox(Box_Customize* box);
  void SelectCharacter();
  void RandomPreset();
  void ViewAD();
  void CompleteAD();
  void MoveShop();
  void CheckedNameToThai();
  void RefreshCategory();
  int GetCategonryNum() const { return static_cast<int>(_curCategoryType); }

  void Hide() override;
  void ForcedHide() override;
  void OnHide() override;

  void InitCustomizeSlot();
  void SelectPreset(int num, int32_t idx);
  void SetPose(CharacterType type);

  // Both typed names, as they are, pass the name check.
  bool CheckForbiddenWord() const;

  CharacterType SelectedCharacter() const { return _selectedCharacter; }
  CostumeType CurrentCategory() const { return _curCategoryType; }
  const std::vector<Box_Customize*>& BoxList() const { return _boxList; }
  Box_Customize* SelectedBox() const { return _selectedBox; }
  Box_CustomizeSlot* SelectedSlot() const { return _selectedSlot; }
  int PoseNum(CharacterType type) const { return type == CharacterType::Player ? _playerPoseNum : _partnerPoseNum; }

  static void Register();

 private:
  void Open();
  void SetBox();
  void UpdateSelected();
  void SetAD();
  void SetUserName();
  std::vector<CostumeType> TabCategories() const;
  std::string SelectedDesign() const;
  SpineController* SelectedPortrait() const;
  const char* SelectedName() const { return _selectedCharacter == CharacterType::Player ? "Player" : "Partner"; }
  Box_Customize* TakeBox();

  std::vector<Box_Customize*> _boxList;
  CustomizeCategory* _seletedCategory = nullptr;
  Box_Customize* _selectedBox = nullptr;
  CostumeType _curCategoryType = CostumeType::None;
  CharacterType _selectedCharacter = CharacterType::Player;
  int _selectCharacter = 0;
  int _playerPoseNum = 0;
  int _partnerPoseNum = 0;
  Box_CustomizeSlot* _selectedSlot = nullptr;
};
