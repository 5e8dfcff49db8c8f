#pragma once
// A management popup with tabs: the tab buttons by name, the selected one, and the opening
// animation flag (true until the opening has finished). A tab press plays the button sound and
// selects that tab.
#include <map>
#include <string>
#include <string_view>

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"

class InformationCategory;

class ManagementTabPopup : public SystemPopup {
 public:
  using SystemPopup::SystemPopup;

  bool IsPlayingAnimation = true;
  std::map<std::string, InformationCategory*, std::less<>> _categoryDic;
  InformationCategory* _selectedCategory = nullptr;
  std::string _selected;

  void OnShowFinished() override {
    SystemPopup::OnShowFinished();
    OnPopupOpenAnimationComplete();
  }
  void OnPopupOpenAnimationComplete() { IsPlayingAnimation = false; }
  void OnSeletCategory(std::string_view category) {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
    SelectCategory(category);
  }
  virtual void SelectCategory(std::string_view category) = 0;
  const std::string& SelectedCategory() const { return _selected; }
};
