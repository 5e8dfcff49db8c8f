#pragma once
// The first customisation ("FirstCustomize"), opened by the title screen at the player's first
// start: hair and skin colour for the player, then for the partner (the next button), both names,
// then the final confirmation "FirstCustomizeConfirm" (the confirm button and the back key), which
// loads the town. Names are stored untrimmed and unchecked: the default name when empty, cut to 8.
#include <memory>
#include <string>
#include <vector>

#include "core/popups/PopupBase.h"

class Box_FirstCustomize;
class SpineController;
namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Button;
class InputField;
class Text;
}

class Popup_FirstCustomize : public PopupBase {
 public:
  enum class CharacterType : int { Player = 0, Partner = 1 };
  static constexpr float kArrowX = 140;
  static constexpr float kArrowY = 150;
  static constexpr float kArrowTopY = 200;
  static constexpr float kArrowSeconds = 0.5f;

  Popup_FirstCustomize() : PopupBase("FirstCustomize") {}

  engine::GameObject* _boxHairContent = nullptr;
  engine::GameObject* _boxSkinContent = nullptr;
  engine::GameObject* _next = nullptr;
  engine::GameObject* _confirm = nullptr;
  SpineController* _playerUISpine = nullptr;
  SpineController* _partnerUISpine = nullptr;
  engine::ParticleSystem* _appearEffect = nullptr;
  engine::ui::InputField* _inputField_Player = nullptr;
  engine::ui::InputField* _inputField_Partner = nullptr;
  std::vector<engine::GameObject*> _selectBtn;  // 0 switches to the player, 1 to the partner
  engine::GameObject* _arrow = nullptr;
  engine::ui::Text* _conetntTMP = nullptr;

  void OnEnable() override;

  void SelectBox(int type, Box_FirstCustomize* box);
  void SelectCharacter();
  void ShowConfirmPopup();
  void SaveNameSettings();
  void SetPose(CharacterType type);
  // The back key.
  void OnHide() override { ShowConfirmPopup(); }

  CharacterType SelectedCharacter() const { return _selectedCharacter; }
  Box_FirstCustomize* SelectedHairBox() const { return _selectedHairBox; }
  Box_FirstCustomize* SelectedSkinBox() const { return _selectedSkinBox; }
  const std::vector<Box_FirstCustomize*>& HairBoxes() const { return _boxHairList; }
  const std::vector<Box_FirstCustomize*>& SkinBoxes() const { return _boxSkinList; }

  static void Register();

 private:
  void BuildBoxes();
  void UpdateSelected();
  void PlaceArrow(float x);
  SpineController* SelectedPortrait() const;
  Box_FirstCustomize* TakeBox(std::vector<Box_FirstCustomize*>& list, engine::GameObject* parent, int categoryNum);

  std::vector<Box_FirstCustomize*> _boxHairList;
  std::vector<Box_FirstCustomize*> _boxSkinList;
  Box_FirstCustomize* _selectedHairBox = nullptr;
  Box_FirstCustomize* _selectedSkinBox = nullptr;
  CharacterType _selectedCharacter = CharacterType::Player;
  bool _isAppear = false;
  int _selectCharacter = 0;
  int _playerPoseNum = 0;
  int _partnerPoseNum = 0;
};
