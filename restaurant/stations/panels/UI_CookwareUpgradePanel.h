#pragma once
// The world panel beside a selected station: its food icon, level, sale price, serving time and
// next-level price, the stars and progress bar of its decoration mission, and the upgrade button.
// It also tracks the open station whose next level is cheapest (CheckAutoSelectedCook), which
// fills the main screen's quick-upgrade button, and once per device offers the cat-day package
// when no upgrade is affordable. A tap elsewhere (outside a tutorial) or any popup closes it.
// Registers as CookwareManager::UpgradePanel.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/BigNumber.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class Cookware;
class DecoStar;

class UI_CookwareUpgradePanel : public engine::Component {
 public:
  static constexpr const char* kCatDayPreference = "OpanPackage_CatDay";
  static constexpr int32_t kCatDayPackage = 1003;
  static constexpr int32_t kCatDayBuffPackage = 1005;
  static constexpr engine::Color kShortColor{1, 0.5f, 0.5f, 1};

  engine::Handle<engine::GameObject> _panel;
  engine::Handle<engine::ui::Image> _foodIcon;
  engine::Handle<DecoStar> _decoStarPrefab;
  engine::Handle<engine::GameObject> _decoStarParent;
  engine::Handle<engine::GameObject> _rewardIcon;
  engine::Handle<engine::ui::Image> _fill;
  std::string _fillSprite;
  std::string _fillCompleteSprite;
  engine::Handle<engine::ui::Text> _levelTMP;
  engine::Handle<engine::ui::Text> _costTMP;
  engine::Handle<engine::ui::Text> _priceTMP;
  engine::Handle<engine::ui::Text> _timerTMP;
  engine::Handle<engine::ui::CanvasGroup> _increaseBox;
  engine::Handle<engine::ui::Text> _increaseTMP;
  engine::Handle<engine::GameObject> _rewardEffect;
  bool _isAuto = false;
  bool IsAutoUpgradeable = false;

  template <class V>
  void Visit(V& v) {
    v("_panel", _panel);
    v("_foodIcon", _foodIcon);
    v("_decoStarPrefab", _decoStarPrefab);
    v("_decoStarParent", _decoStarParent);
    v("_rewardIcon", _rewardIcon);
    v("_fill", _fill);
    v("_fillSprite", _fillSprite);
    v("_fillCompleteSprite", _fillCompleteSprite);
    v("_levelTMP", _levelTMP);
    v("_costTMP", _costTMP);
    v("_priceTMP", _priceTMP);
    v("_timerTMP", _timerTMP);
    v("_increaseBox", _increaseBox);
    v("_increaseTMP", _increaseTMP);
    v("_rewardEffect", _rewardEffect);
    v("_isAuto", _isAuto);
  }

  void Awake() override;
  // Hidden until a station is selected.
  void Start() override;
  void OnDestroy() override;

  // Opens the panel on a station, the camera beside it.
  void SelectedUpgradeCookware(Cookware* cookware);
  void UpdateGUI();
  void SetTexts();
  void SetDecoStars();
  void SetLevelProgress();
  void CheckComplete();
  void Enable();
  void Disable();
  // The upgrade button: with the shortage popup when the coins are short.
  void Upgrade();
  // The same without the popup.
  void AutoUpgrade();
  // Pays the selected station's next level, then upgrades it.
  void Upgraded();
  // Finds the open station with the cheapest next level (the first of equal prices in opening
  // order) and shows or hides the quick-upgrade button by whether the coins cover it. Runs on every
  // coin gain and must also run after every coin spend.
  void CheckAutoSelectedCook();
  void PlayLevelUpEffect();

  bool IsShown() const;
  Cookware* SelectedCookware() const { return _selectedCookware.Get(); }
  Cookware* AutoSelectedCook() const { return _autoSelectedCook.Get(); }
  const engine::BigNumber& UpgradeCost() const { return _upgradeCost; }
  const engine::BigNumber& AutoUpgradeCost() const { return _autoUpgradeCost; }
  const std::vector<engine::Handle<DecoStar>>& DecoStars() const { return _decoStarList; }

 private:
  void BuildSequences();
  void OfferCatDayPackage();

  engine::Handle<Cookware> _selectedCookware;
  engine::Handle<Cookware> _autoSelectedCook;
  engine::BigNumber _upgradeCost{0};
  engine::BigNumber _autoUpgradeCost{0};
  engine::tween::SequencePtr _increaseSeq;
  engine::tween::SequencePtr _rewardEffectSeq;
  std::vector<engine::Handle<DecoStar>> _decoStarList;
  bool _checkingAuto = false;
};
