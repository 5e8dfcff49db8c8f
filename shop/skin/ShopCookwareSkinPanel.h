#pragma once
// The shop's station-skin tab "CookwareSkin": sub-tabs "Nomal" (the draw machine) and "Special".
// One draw costs 1 gold scoop, a five-draw 5; short of scoops, the gold-scoop shortage opens for
// the draw's count. A draw is taken from its tap: the scoops are spent and the reveal
// "CookwareSkinGacha" opened and started in the same step, and until that reveal closes a further
// draw does nothing. A draw the skin table cannot serve (no drawable skin; fewer than five for a
// five-draw, whose skins never repeat) is refused before anything is spent. The tab also opens
// the odds list and can send the player to the station-skin popup.
#include <map>
#include <string>

#include "shop/popup/ShopPanel.h"

class Category;
class CookwareSkinGachaBonusBar;

class ShopCookwareSkinPanel : public ShopPanel {
 public:
  static constexpr const char* kObjectName = "ShopCookwareSkinPanel";
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Shop/Panels/CookwareSkin Panel";

  std::map<std::string, Category*, std::less<>> _categoryDic;
  engine::GameObject* _specialPanel = nullptr;
  engine::GameObject* _nomalPanel = nullptr;
  CookwareSkinGachaBonusBar* _bonusBar = nullptr;

  void Awake() override;
  void SelectCategory(const std::string& categoryName);
  void OnSeletedCategory(const std::string& categoryName);
  void DrawOne();
  void DrawFive();
  void ShowDrawProbabilityPopup();
  void GoToCookwareSkinPopup();

  const std::string& CurrentCategoryName() const { return _curCategoryName; }
  bool IsDrawing() const { return _isDrawing; }
  // Skins a draw can give (every skin that is no default skin).
  static std::size_t DrawableSkins();

  static void Register();

 private:
  void Draw(int count);

  Category* _curCategory = nullptr;
  std::string _curCategoryName;
  bool _isGoTo = false;
  bool _isDrawing = false;
};
