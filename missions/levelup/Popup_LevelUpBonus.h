#pragma once
// The level-up bonus popup ("LevelUpBonus"), opened by the profile's level-up: the new level pops
// in, then the three costume offers of that level (the static row's Bonus01..03, the player row's
// Owned01..03 marking those already taken) grow in, middle first. Touches are blocked from the
// opening until the offers are out. One offer is free: confirming with a selection takes it, after
// which the other two become advert offers and the confirm button reads "Button_OK". The popup
// cannot be left before the free pick; then the confirm button and the back key close it once:
// 10 diamonds asked of the server ("Reward_LevelUp", the unchanged "LevelUpBonus" list), the
// level's portraits, the partner's visit hint, the level's follow-up (2: the new-content popup on
// the attendance; 3: the event notice may show again, then as 4; 4, 5, 6, 8: the next tutorial
// step, then every popup closes), the one-time starter-package offer (1000), and the pass button's
// red dot and the banners checked again. A forced close only closes.
//
// The player row keeps the bonus until its diamonds are paid (LevelUpBonus_Level and _Step, set by
// the level-up): the town's start reopens a bonus left open (after its free pick, as it stood), and
// asks again for the diamonds of one closed whose grant never came. The grant carries the row with
// the bonus cleared, and the server pays it once per level.
#include <memory>
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Image;
class Text;
}
class Box_LevelUpBonus;

class Popup_LevelUpBonus : public SystemPopup {
 public:
  static constexpr const char* kName = "LevelUpBonus";
  static constexpr int32_t kDiamonds = 10;
  static constexpr int32_t kStarterPackage = 1000;
  // The confirm button's look before an offer is selected.
  static constexpr const char* kBaseSprite = "Btn_Base";
  // The steps a bonus keeps in the player row.
  static constexpr int32_t kStepPicked = 1;
  static constexpr int32_t kStepClosed = 2;

  Popup_LevelUpBonus() : SystemPopup(kName) {}

  engine::GameObject* _boxContent = nullptr;
  engine::GameObject* _levelPanel = nullptr;
  engine::GameObject* _levelIcon = nullptr;
  engine::ui::Text* _playerLevelTMP = nullptr;
  engine::GameObject* _confirmBtn = nullptr;
  std::string _greenSprite = "Btn_Upgrade";
  engine::ui::Text* _confirmBtnTMP = nullptr;
  engine::ui::Text* _contentBtnTMP = nullptr;

  void Awake() override;
  // Every showing starts afresh: new offers, the level sequence and the offers' sequence.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetBubble();
  void SelectBox(Box_LevelUpBonus* box);
  void TryAcquired();
  void Hide() override;
  void ForcedHide() override;
  // The one-time offer of the starter package: its flag is set and saved (before the level-up
  // diamonds are asked, so the claim's player row carries it), and the offer opens.
  void Check_IAP_Package();
  // The town's start: the bonus a quit or a crash left open is shown again, or its diamonds asked;
  // a starter-package offer that was begun (its flag set) but never shown opens again.
  static void ResumePending();

  Box_LevelUpBonus* CurrentBox() const { return _curBox.Get(); }
  bool IsAcquiredFree() const { return _isAcquiredFree; }
  bool OffersShown() const { return _offersShown; }
  // The three offers, left to right (empty until the level has popped in).
  std::vector<Box_LevelUpBonus*> Boxes() const;
  const engine::tween::TweenPtr& ChewyTween() const { return _chewyTween; }

  static void Register();

 protected:
  // The back key: Hide, which plays the button sound itself.
  void OnHide() override { Hide(); }

 private:
  void StartLevelSequence();
  void ClearBoxes();
  void OffersOut();
  void AfterFreePick();
  void RunLevelFollowUp(int32_t level);

  engine::Handle<Box_LevelUpBonus> _curBox;
  engine::tween::TweenPtr _chewyTween;
  engine::tween::SequencePtr _sequence;
  engine::Vector3 _originScale{1, 1, 1};
  bool _isAcquiredFree = false;
  bool _offersShown = false;
  // This popup holds the game's touch block (from its opening until the offers are out).
  bool _holdsTouchBlock = false;
  // Shown again at a start, and after its free pick.
  bool _reopened = false;
  bool _restoredPick = false;
  std::vector<engine::Handle<Box_LevelUpBonus>> _boxList;
};
