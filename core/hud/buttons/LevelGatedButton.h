#pragma once
// The celebrity-recruit and waiting-resident buttons: their first frame (CheckCondition) hides them
// below their player level and shows them from it; Enable and Disable only show and hide. They go
// with the main-screen controls: hidden while those are hidden (so no lesson's dialogue lies under
// them), and back as they were when those show again (the level is not checked again). A
// selection, when no tutorial runs or the tutorial admits the button's key by touch, plays the
// button sound, punches _icon's scale and opens the button's popup.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "missions/TutorialKey.h"

class LevelGatedButton : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _icon;

  template <class V>
  void Visit(V& v) {
    v("_icon", _icon);
  }

  void Awake() override;
  void OnDestroy() override;
  void Start() override { CheckCondition(); }
  void CheckCondition();
  void OnSelected();
  void Enable() { Show(true); }
  void Disable() { Show(false); }

 protected:
  LevelGatedButton(int32_t level, TutorialKey key, std::string_view popup) : level_(level), key_(key), popup_(popup) {}

 private:
  // Shown or hidden by its own rules; in sight only while the main-screen controls are up too.
  void Show(bool shown);
  void FollowMainScreen(bool up);

  bool shown_ = false;
  int32_t level_;
  TutorialKey key_;
  std::string_view popup_;
};

// Shown from player level 4; opens "CelebRecruit". Registers as UIManager::CelebRecruitUI.
class UI_CelebRecruit : public LevelGatedButton {
 public:
  static constexpr int32_t kLevel = 4;
  UI_CelebRecruit() : LevelGatedButton(kLevel, TutorialKey::CelebRecruit, "CelebRecruit") {}
  void Awake() override;
};

// Shown from player level 5; opens "SelectResident". Registers as UIManager::WaitingResidentUI.
class UI_WaitingResident : public LevelGatedButton {
 public:
  static constexpr int32_t kLevel = 5;
  UI_WaitingResident() : LevelGatedButton(kLevel, TutorialKey::InviteResident, "SelectResident") {}
  void Awake() override;
};
