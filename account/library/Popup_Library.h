#pragma once
// The library ("Library"): a book with five tabs, the achievements and four encyclopedias
// (furniture, costumes, cooking stations, friends). Every opening starts afresh: the tab buttons
// and panels are built when the popup is enabled and dropped when it closes, so each panel builds
// its lists on its first Init of an opening. Two frames after the opening the furniture tab shows.
//
// eHided is the back action of the sub-view a panel opened last: Hide (the close button and the
// back key) runs it and clears it instead of closing. Once closing has begun, Hide and ForcedHide
// do nothing.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Image;
}
class LibraryPanel;
class LibraryCategory;
class AchievementPanel;
class FurnitureEncycPanel;
class CostumeEncycPanel;
class CookwareEncycPanel;
class FriendEncycPanel;

class Popup_Library : public SystemPopup {
 public:
  static constexpr const char* kTabs[] = {"Achievement", "Furniture", "Costume", "Cookware", "Friend"};

  Popup_Library() : SystemPopup("Library") {}

  engine::ui::Image* _patternMask = nullptr;
  std::vector<std::string> _patterns{"Library_Pattern_01", "Library_Pattern_02"};
  std::vector<LibraryPanel*> _libraryPanels;
  AchievementPanel* _achievementPanel = nullptr;
  FurnitureEncycPanel* _furniturePanel = nullptr;
  CostumeEncycPanel* _costumePanel = nullptr;
  CookwareEncycPanel* _cookwarePanel = nullptr;
  FriendEncycPanel* _friendPanel = nullptr;
  std::map<std::string, LibraryCategory*, std::less<>> _categoryDic;
  std::function<void()> eHided;

  void OnEnable() override;
  void OnDisable() override;

  void OnSelectCategory(const std::string& categoryName);
  void SelectCategory(std::string_view categoryName);
  void InitPanels();
  void Hide() override;
  void ForcedHide() override;

  const std::string& CurrentCategory() const { return _curCategoryName; }

  static void Register();

 private:
  void Build();
  void Drop();
  engine::Routine FirstTab();

  LibraryCategory* _seletedCategory = nullptr;
  std::string _curCategoryName;
  engine::GameObject* _built = nullptr;
};
