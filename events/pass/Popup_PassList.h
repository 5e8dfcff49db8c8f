#pragma once
// The pass list ("PassList"), opened by the main screen's pass button: the Event tab with the
// running events' entries and the Pass tab with the passes. It opens on the Event tab from player
// level 4 while some event runs, else on the Pass tab; the Event tab refuses to open while no event
// runs ("NoEventMessage").
#include <map>
#include <string>
#include <string_view>

#include "core/popups/PopupLayout.h"

class Category;

class Popup_PassList : public SystemPopup {
 public:
  static constexpr int32_t kEventTabLevel = 3;  // the Event tab opens first above this level

  Popup_PassList() : SystemPopup("PassList") {}

  Category* _categories[2] = {nullptr, nullptr};
  std::map<std::string, Category*, std::less<>> _categoryDic;
  engine::GameObject* _panelEvent = nullptr;
  engine::GameObject* _panelPass = nullptr;
  Category* _selectedCategory = nullptr;

  void OnEnable() override;
  void OnShowFinished() override;
  void SelectCategory(std::string_view category);
  void OnHide() override;
  void Hide() override;

  const std::string& SelectedKey() const { return _selectedKey; }

  static void Register();

 private:
  // Shows a page and lets each of its entries check itself.
  void ShowPage(engine::GameObject* page);
  std::string _selectedKey = "Event";
};
