#pragma once
// The profile popup ("Profile"): tabs for the profile page and the options, and on the
// development server the cheat and server-test panels. Each panel is made from its template
// "UI/Profile/" + name on first use and kept while the popup lives. Every opening selects the
// profile tab; 0.55 s later (touches blocked meanwhile) a running tutorial points at the first mission.
//
// Closing (OnHide: close button, back key) is ignored while a stamp shows. Hide closes once and then
// runs _packageCallback (left by a stamped mission) once; ForcedHide only closes.
#include <functional>
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/HandleJson.h"
#include "engine/routine/Routine.h"

class ProfileCategory;
class Profile_Main;
class Profile_Option;

class Popup_Profile : public SystemPopup {
 public:
  Popup_Profile() : SystemPopup("Profile") {}

  engine::Handle<engine::GameObject> _panelView;
  engine::Handle<engine::GameObject> _hideBtn;
  std::vector<engine::Handle<ProfileCategory>> _profileCategories;
  engine::Handle<ProfileCategory> _curCategory;
  engine::Handle<Profile_Main> _profilePanel;
  engine::Handle<Profile_Option> _optionPanel;
  engine::Handle<engine::GameObject> _cheatPanel;
  engine::Handle<engine::GameObject> _serverPanel;
  int _curCategoryNum = -1;
  std::function<void()> _packageCallback;

  void OnEnable() override;

  void SelectPanel(int category);
  void OnSelectPanel(int category);
  void PerformProfile();
  void PerformOption();
  void PerformCheat();
  void PerformServer();
  engine::GameObject* GetPanel(const std::string& name);
  void PopupDemo();
  void CheckTutorial();
  void TutorialHide();
  void OnHide() override;
  void Hide() override;
  void ForcedHide() override;

  static void Register();

 private:
  engine::Routine DelayedTutorialCheck();
};
