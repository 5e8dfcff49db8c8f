/*
 * Declares the popup that switches between two tab panels. SelectCategory keeps the selected tab,
 * the current name and the visible panel in step.
 */
#pragma once
// The remodel event ("RemodelingEvent"): the attendance tab (first) and the mission tab, each with
// its red dot.
#include <map>
#include <string>

#include "core/popups/PopupLayout.h"

class RemodelingCategory;
class RemodelingEventAttendPanel;
class RemodelingEventMissionPanel;

class Popup_RemodelingEvent : public SystemPopup {
 public:
  static constexpr const char* kName = "RemodelingEvent";

  Popup_RemodelingEvent() : SystemPopup(kName) {}

  // Keyed by tab name; the transparent comparator allows lookups by C string without building a
  // std::string.
  std::map<std::string, RemodelingCategory*, std::less<>> _categoryDic;
  RemodelingEventAttendPanel* _attendPanel = nullptr;
  RemodelingEventMissionPanel* _missionPanel = nullptr;
  bool IsPlayingAnimation = true;

  void Start() override;
  void OnEnable() override;
  void SelectCategory(const std::string& category);
  void OnSelectCategory(const std::string& category);
  void CheckNotice();
  void OnPopupOpenAnimationComplete() { IsPlayingAnimation = false; }
  void OnHide() override;
  void OnShowFinished() override;

  const std::string& CurrentCategory() const { return _currentCategory; }

  static void Register();

 private:
  // Null when the current name has no tab in the map.
  RemodelingCategory* _seletedCategory = nullptr;
  // Empty until Start picks the first tab, which is how OnEnable recognises the first opening.
  std::string _currentCategory;
};
