#pragma once
// The shop-only popup of a token event ("TokenEventShop"), opened by the door game: the time left,
// the balance and the tabs Shop and Package. Starts like the token event popup: the opener fetches
// it hidden and calls Init(code); the guarded steps end by selecting the shop and showing it.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/popups/PopupLayout.h"
#include "core/ICustomUpdate.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class Category;
class Panel_TokenEventShop;
struct TokenEventData;

class Popup_TokenEventShop : public SystemPopup, public ICustomUpdate {
 public:
  static constexpr const char* kName = "TokenEventShop";
  static constexpr const char* kSteps[] = {"SettingEvent", "SettingTimer", "UpdateTokenValueText", "CheckNotice",
                                           "SelectCategory"};

  Popup_TokenEventShop() : SystemPopup(kName) {}

  engine::ui::Text* _tokenValueTMP = nullptr;
  engine::ui::Text* _timerTMP = nullptr;
  engine::ui::Image* _outline = nullptr;
  engine::ui::Image* _pattern = nullptr;
  engine::ui::Image* _tokenIcon = nullptr;
  engine::GameObject* _mainArea = nullptr;
  Panel_TokenEventShop* _shopPanel = nullptr;
  engine::GameObject* _packagePanel = nullptr;
  std::map<std::string, Category*, std::less<>> _categoryDic;
  std::map<std::string, engine::GameObject*, std::less<>> _categoryNoticeDic;
  std::map<std::string, std::array<int, 4>, std::less<>> _eventColorDic;
  std::map<std::string, std::string, std::less<>> _eventIconDic;
  std::map<std::string, std::string, std::less<>> _eventPatterns;
  std::map<std::string, std::string, std::less<>> _eventPackageUI;

  void Init(const std::string& eventCode);
  void SelectCategory(const std::string& category);
  void CheckNotice();
  void OnHide() override;
  void Hide() override;
  void Hide(std::function<void()> callback);
  void CustomUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  const std::string& EventCode() const { return _eventCode; }

  static void Register();

 private:
  void RunStep(std::size_t step);
  void UpdateTokenValueText();

  std::string _eventCode;
  TokenEventData* _tokenEventData = nullptr;
  double _curTime = 0;
  bool _registered = false;
  Category* _seletedCategory = nullptr;
};
