#pragma once
// "ResidentHouse": the furniture mission of the resident's house. It lists the house's pieces
// (landmarks aside) with the copies held, shows the share placed ("{0}%", halves to even), and
// offers place-all and the reward: the first completed cycle gives the resident's house costume,
// every later one (after an expel and a new invitation) 10 diamonds through the server
// ("ResidentHouse_RepeatReward"). A complete house shows its wallpaper and floor. The popup is
// shown and hidden by the house's toggle (UI_ResidentHousePopupONOFF): its own Hide does nothing.
#include <memory>
#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "core/popups/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Box_ResidentHouse;
class ResidentHouse;
class ResidentHouseFurniture;
class UI_ResidentHousePopupONOFF;
struct Json_Client_ResidentHouseMission;

class Popup_ResidentHouse : public SystemPopup {
 public:
  static constexpr int kRepeatDiamonds = 10;
  // The boxes' grid in the list.
  static constexpr int kBoxColumns = 3;
  static constexpr float kBoxPitch = 200.0f;
  static constexpr const char* kRepeatReason = "ResidentHouse_RepeatReward";
  static constexpr const char* kCause = "Reward_ResidentHouseMission";

  Popup_ResidentHouse() : SystemPopup("ResidentHouse") {}

  engine::GameObject* _content = nullptr;
  engine::ui::Text* _houseNameTMP = nullptr;
  engine::ui::Text* _missionPercentTMP = nullptr;
  engine::ui::Image* _missionFill = nullptr;
  engine::ui::Image* _rewardButtonImage = nullptr;
  engine::ui::Image* _rewardIcon = nullptr;
  engine::GameObject* _checkIcon = nullptr;
  engine::GameObject* _costumeIcon = nullptr;
  engine::GameObject* _redDotIcon = nullptr;
  engine::ui::Image* _placeAllBtn = nullptr;
  engine::GameObject* _rewardBtn = nullptr;
  std::shared_ptr<Json_Client_ResidentHouseMission> _missionData;
  std::string _houseName;
  engine::Color _lightGreen{0.7f, 1, 0.7f, 1};
  std::vector<engine::Handle<ResidentHouseFurniture>> _furnitureList;
  std::vector<engine::Handle<Box_ResidentHouse>> _boxList;
  std::vector<RewardData> _rewardList;
  engine::Handle<UI_ResidentHousePopupONOFF> _toggle;

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;

  void Init();
  // The reward button.
  void OnGainReward();
  // The place-all button.
  void PlaceAll();
  // The end of the show: the close mark cleared, the boxes refreshed, the lesson's guide.
  void ShowFinished();
  void OnShowFinished() override { ShowFinished(); }
  void ProcessUpdates();
  void UpdateBox();
  void CheckTutorial();
  void Hide() override {}
  void ForcedHide() override {}

  void SortBox();
  void UpdateProgressBar();
  void UpdateRewardUI();
  void UpdateRewardIcon();
  void SetPlaceAllButton();
  void SetWallPaperAndFloor();
  // In a visited house the reward and place-all buttons are hidden.
  void CheckOtherPlayer();

  int PlacedCount() const;
  bool IsComplete() const;
  bool IsEarning() const { return _isEarning; }
  // The boxes in the order shown.
  std::vector<Box_ResidentHouse*> ShownBoxes() const;

  static void Register();

 protected:
  // The back key: the toggle hides the popup.
  void OnHide() override;

 private:
  void EarnComplete();
  void ClearBoxes();
  ResidentHouse* FindHouse() const;

  engine::Handle<ResidentHouse> _house;
  bool _isInitialised = false;
  bool _isEarning = false;
};
