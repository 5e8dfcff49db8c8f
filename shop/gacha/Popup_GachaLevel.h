#pragma once
// The furniture gacha level's popups. "GachaLevelUp" shows the level just reached and its reward;
// for the diamond reward the 30 diamonds are earned through the server when it is closed normally
// (never on a forced close); reaching level 3 asks for a review after it closes.
// "GachaLevelInfo" lists every level of the table with its reward.
#include <functional>
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_GachaLevel.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

class Popup_GachaLevelUp : public SystemPopup {
 public:
  static constexpr double kRewardDiamonds = 30;

  Popup_GachaLevelUp() : SystemPopup("GachaLevelUp") {}

  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _levelTMP = nullptr;
  engine::ui::Text* _rewardTMP = nullptr;
  engine::ui::Text* _contentTMP = nullptr;

  using SystemPopup::OnHide;
  // Every opening fills the popup again.
  void OnEnable() override;
  // Fills the popup from the player's gacha level.
  void Init();
  void Hide() override;
  void ForcedHide() override;

  const Json_Model_GachaLevel& Data() const { return _data; }
  // The reward picture's name (empty for rewards without one).
  const std::string& IconName() const { return _iconName; }

  // At start: reopens the level-up popup a quit or a crash left owed (its reward not yet paid).
  static void ResumePending();

  static void Register();

 private:
  static void EarnRewardDiamonds();

  std::string _iconName;
  Json_Model_GachaLevel _data;
  std::function<void()> _onHided;
};

class Box_GachaLevelInfo : public engine::Component {
 public:
  engine::ui::Text* _levelTMP = nullptr;
  engine::ui::Text* _rewardTMP = nullptr;
  void Init(const Json_Model_GachaLevel& row);
};

class Popup_GachaLevelInfo : public SystemPopup {
 public:
  static constexpr float kLineHeight = 100;
  static constexpr float kViewHeight = 1200;

  Popup_GachaLevelInfo() : SystemPopup("GachaLevelInfo") {}

  // The list of lines inside the scroll view "Content".
  engine::GameObject* _content = nullptr;
  engine::ui::ScrollRect* _scroll = nullptr;

  using SystemPopup::OnHide;
  void OnEnable() override;
  // Adds one line per level of the table.
  void Init();

  const std::vector<Box_GachaLevelInfo*>& Boxes() const { return _boxes; }

  static void Register();

 private:
  std::vector<Box_GachaLevelInfo*> _boxes;
  bool _initialised = false;
};
