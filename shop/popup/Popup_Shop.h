#pragma once
// The shop, opened by the name "Shop": a tab row switching between eight panels. Each panel is
// created from its tab's template the first time the tab is chosen and then stays, hidden while
// another tab shows. SelectCategory is the one entry for every feature that opens the shop on a
// tab; a blank name, or one outside the tab table, means "Furniture".
//
// The instance is kept between openings, yet every opening starts like a fresh popup: a close
// forgets the panels and the tab, and the frame after a show the shop music starts, "Furniture" is
// selected (its panel made again) and the red dots are set.
//
// Closing (Hide) resumes the town music, re-applies the owned packages, re-checks which salesmen
// may visit and the furniture set effects, then plays the ink transition; at its midpoint the
// popup is hidden and a running tutorial advances. ForcedHide closes at once, without the set
// effects' re-check or the tutorial step.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
}
class ShopCategory;
class ShopPanel;

class Popup_Shop : public SystemPopup {
 public:
  // One tab: its name, the name of its panel's object (the panel's class), the member holding the
  // panel once made, the panel's template, the background pattern (-1 leaves it unchanged) and the
  // panel's first call after Enable (an operation, with a text argument when arg is set; a second
  // operation may follow).
  struct Tab {
    std::string_view name;
    std::string_view panel;
    engine::Handle<ShopPanel> Popup_Shop::*member;
    std::string_view templatePath;
    int pattern;
    std::string_view firstCall;
    std::string_view firstArg;
    std::string_view secondCall;
    std::string_view secondArg;
  };
  static constexpr std::string_view kDefaultTab = "Furniture";
  static const std::array<Tab, 8>& Tabs();
  // The tab of the name, or none.
  static const Tab* FindTab(std::string_view name);

  Popup_Shop() : SystemPopup("Shop") {}

  engine::GameObject* _currencyPanel = nullptr;
  engine::ui::Image* _pattern = nullptr;
  std::array<std::string, 5> _patternSprites;
  engine::GameObject* _shopMainPanel = nullptr;
  engine::GameObject* _categoryPanel = nullptr;
  std::map<std::string, ShopCategory*, std::less<>> _categoryDic;
  engine::GameObject* _categoryTap = nullptr;
  std::array<std::string, 2> AnimateIcons;
  engine::GameObject* _hideBtn = nullptr;
  engine::GameObject* _hideGuideTransform = nullptr;
  bool IsScroll = false;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void SelectCategory(std::string categoryName);
  void OnSelectCategory(std::string categoryName);
  void EnablePanel();
  void CheckCategoryNotice();
  void ShowPanel();
  void HidePanel();
  void SetHideUI(bool isActive);
  void SetHideUIByPass(bool isActive);
  void Check_DevServer();
  void ShowTutorialGuideHide();
  void Hide() override;
  void ForcedHide() override;

  // The tab shown now; none before the first selection.
  const std::optional<std::string>& CurrentCategory() const { return _curCategoryName; }
  ShopCategory* SelectedCategoryButton() const { return _seletedCategory; }
  // The panel of a tab, once created.
  ShopPanel* PanelOf(std::string_view tabName) const;
  ShopPanel* FurnitureSetPanel() const { return PanelOf("Furniture"); }
  ShopPanel* CostumePanel() const { return PanelOf("Customize"); }
  ShopPanel* MoneysPanel() const { return PanelOf("Currency"); }
  ShopPanel* SpeicalPackagePanel() const { return PanelOf("SpecialPackage"); }
  // The panels created so far, in creation order.
  std::vector<ShopPanel*> ShopPanels() const;

  static void Register();

 protected:
  void OnHide() override;

 private:
  // The steps both closes share: town music, owned packages, salesman kinds, tutorial guides.
  void CloseEffects();
  // The start of an opening: music, the default tab, the red dots.
  void Open();
  // Back to the state of a popup never opened: no panel, no tab.
  void Forget();

  ShopCategory* _seletedCategory = nullptr;
  std::optional<std::string> _curCategoryName;
  // One per tab, empty until its panel is made.
  engine::Handle<ShopPanel> _normalPackagePanel;
  engine::Handle<ShopPanel> _specialPackagePanel;
  engine::Handle<ShopPanel> _furnitureSetPanel;
  engine::Handle<ShopPanel> _costumePanel;
  engine::Handle<ShopPanel> _cookwareSkinPanel;
  engine::Handle<ShopPanel> _moneysPanel;
  engine::Handle<ShopPanel> _roulletPanel;
  engine::Handle<ShopPanel> _specialsalePanel;
  std::vector<engine::Handle<ShopPanel>> _shopPanelList;
  bool _opening = false;
};
