#pragma once
// The token event popup ("TokenEvent"): the time left, the balance, today's counted tokens against
// the cap, the current bonus with its claim, the bonus ladder and three tabs (Shop, Acquisition,
// Package). The opener fetches it hidden and calls Init(code); the start steps run one after the
// other, each guarded and logged ("[EventInit] <step> Init Success"), and the last one selects the
// shop tab and shows the popup. A diamond bonus waits for the server; taps meanwhile do nothing.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/rewards/RewardData.h"
#include "core/popups/PopupLayout.h"
#include "core/ICustomUpdate.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class Category;
class Panel_TokenEventShop;
class Panel_TokenEventAcquisition;
struct TokenEventData;
struct TokenEvent_Bonus;

class Popup_TokenEvent : public SystemPopup, public ICustomUpdate {
 public:
  static constexpr const char* kName = "TokenEvent";
  // The start steps in their order.
  static constexpr const char* kSteps[] = {"SettingEvent",     "SettingTimer", "UpdateTokenValueText",
                                           "UpdateTodayTokenText", "SettingBonusReward", "CheckNotice",
                                           "SelectCategory"};

  Popup_TokenEvent() : SystemPopup(kName) {}

  engine::ui::Text* _timerTMP = nullptr;
  engine::ui::Text* _tokenValueTMP = nullptr;
  engine::ui::Text* _todayLineTMP = nullptr;
  engine::ui::Text* _todayTMP = nullptr;
  engine::ui::Image* _todayFill = nullptr;
  engine::ui::Text* _bonusTMP = nullptr;
  engine::ui::Image* _bonusFill = nullptr;
  engine::GameObject* _bonusBox = nullptr;
  engine::GameObject* _bonusComplete = nullptr;
  engine::ui::Image* _bonusIcon = nullptr;
  engine::ui::Image* _bonusFrame = nullptr;
  engine::ui::Image* _outline = nullptr;
  engine::ui::Image* _shopPanelImage = nullptr;
  engine::ui::Image* _eventIcon = nullptr;
  engine::ui::Image* _tokenIcon = nullptr;
  engine::ui::Image* _pattern = nullptr;
  engine::ui::Image* _stall = nullptr;
  engine::Color _completeColor{1.0f, 0.85f, 0.3f, 1};
  engine::GameObject* _mainArea = nullptr;
  Panel_TokenEventShop* _shopPanel = nullptr;
  Panel_TokenEventAcquisition* _acquisitionPanel = nullptr;
  engine::GameObject* _packagePanel = nullptr;
  std::map<std::string, Category*, std::less<>> _categoryDic;
  std::map<std::string, engine::GameObject*, std::less<>> _categoryNoticeDic;
  // Theme tables by event code: colours as 8-bit red, green, blue, alpha.
  std::map<std::string, std::array<int, 4>, std::less<>> _eventColorDic;
  std::map<std::string, std::array<int, 4>, std::less<>> _eventShopPanelColor;
  std::map<std::string, std::string, std::less<>> _eventPatterns;
  std::map<std::string, std::string, std::less<>> _eventStalls;
  std::map<std::string, std::string, std::less<>> _eventPackageUI;

  void Init(const std::string& eventCode);
  void SelectCategory(const std::string& category);
  void CheckNotice();
  void OnBonusReward();
  void OnShowBonusList();
  void OnHide() override;
  void Hide() override;
  void Hide(std::function<void()> callback);
  void CustomUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  const std::string& EventCode() const { return _eventCode; }
  TokenEventData* EventData() const { return _tokenEventData; }
  const TokenEvent_Bonus* TargetBonus() const { return _targetBonus; }
  bool IsBonusClaiming() const { return _isBonus; }
  double CurTime() const { return _curTime; }
  const std::string& SelectedCategory() const { return _selectedName; }

  static void Register();

 private:
  void RunStep(std::size_t step);
  void RunStepAction(std::string_view name);
  void SettingEvent();
  void SettingTimer();
  void UpdateTokenValueText();
  void UpdateTodayTokenText();
  void UpdateBonusTokenText();
  void SettingBonusReward();
  void GainBonusReward();
  void EarnComplete();
  void Pulse(bool on);

  std::string _eventCode;
  TokenEventData* _tokenEventData = nullptr;
  TokenEvent_Bonus* _targetBonus = nullptr;
  RewardData _reward;
  std::vector<RewardData> _rewards;
  double _curTime = 0;
  bool _isBonus = false;
  bool _registered = false;
  Category* _seletedCategory = nullptr;
  std::string _selectedName;
};
