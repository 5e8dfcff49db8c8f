/*
 * Drives the upgrade panel of one selected station and also searches the open stations for the
 * cheapest next level. SelectedUpgradeCookware binds a station, places the panel and refreshes it
 * before showing it. Upgrade and AutoUpgrade test the price that SetTexts stored, and Upgraded
 * pays, raises the level and redraws. Money events run CheckAutoSelectedCook, whose result goes to
 * the quick-upgrade button and is kept in _autoSelectedCook and _autoUpgradeCost, apart from the
 * selected station and its _upgradeCost.
 */
#include "restaurant/stations/panels/UI_CookwareUpgradePanel.h"

#include <cmath>
#include <fmt/format.h>

#include "core/EffectManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "core/utils/StringUtility.h"
#include "data/DataFinder.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneFile.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "missions/TutorialManager.h"
#include "missions/stations/DecoMission.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/panels/DecoStar.h"
#include "restaurant/stations/panels/UI_CookwareShop.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

namespace {

using engine::BigNumber;

void SetFoodIcon(engine::ui::Image* icon, const std::string& food) {
  if (icon) icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, food));
}

}  // namespace

void UI_CookwareUpgradePanel::Awake() {
  Managers::Cookware().UpgradePanel = this;
  ObserverManager& hub = Managers::Observer();
  // Both money events stay subscribed while the panel is hidden, because the quick-upgrade button
  // depends on the search at all times.
  hub.eGainMoney.Add(this, &UI_CookwareUpgradePanel::CheckAutoSelectedCook);
  hub.eMoneyUseCheck.Add(this, &UI_CookwareUpgradePanel::CheckAutoSelectedCook);
  if (engine::ui::Text* increase = _increaseTMP.Get()) {
    std::string text = TranslateHandler::ReadText("Cookware_Increase");
    Murkhollow::Utils::StringUtility::ReplaceAll(text, "Replace", "50");
    increase->SetText(text);
    Managers::Font().SetupFont(*increase);
  }
  BuildSequences();
  hub.eShowPopup.Add(this, &UI_CookwareUpgradePanel::Disable);
}

void UI_CookwareUpgradePanel::Start() {
  // A station may already have been selected before the first frame; hiding the panel then would
  // undo that.
  if (!_selectedCookware) Disable();
}

void UI_CookwareUpgradePanel::OnDestroy() {
  // The sequences are killed ahead of the managers test, so they stop even at shutdown.
  if (_increaseSeq) _increaseSeq->Kill();
  if (_rewardEffectSeq) _rewardEffectSeq->Kill();
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  hub.eGainMoney.Remove(this, &UI_CookwareUpgradePanel::CheckAutoSelectedCook);
  hub.eMoneyUseCheck.Remove(this, &UI_CookwareUpgradePanel::CheckAutoSelectedCook);
  hub.eShowPopup.Remove(this, &UI_CookwareUpgradePanel::Disable);
}

// Builds both effects once, paused and with auto-kill off, so that PlayLevelUpEffect can replay
// them. A sequence stays null when its object is not assigned, which is why its users test it. The
// callbacks hold handles and check them, since the objects may be gone by the time they run.
void UI_CookwareUpgradePanel::BuildSequences() {
  namespace tween = engine::tween;
  engine::Handle<UI_CookwareUpgradePanel> self(this);
  if (engine::ui::CanvasGroup* box = _increaseBox.Get()) {
    engine::Handle<engine::ui::CanvasGroup> group(box);
    _increaseSeq = tween::MakeSequence();
    _increaseSeq->AppendCallback([group] { if (group) group->alpha = 1; });
    _increaseSeq->AppendInterval(2);
    _increaseSeq->Append(tween::Fade(*box, 0, 0.5f));
    _increaseSeq->SetAutoKill(false);
    _increaseSeq->Pause();
  }
  if (engine::GameObject* effect = _rewardEffect.Get()) {
    engine::Handle<engine::GameObject> target(effect);
    engine::Transform& t = effect->transform();
    _rewardEffectSeq = tween::MakeSequence();
    // The last run left the effect at scale 0 and away from its starting point, so each replay
    // first restores position and size.
    _rewardEffectSeq->AppendCallback([target] {
      if (!target) return;
      if (auto* rect = target->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {235, 0};
      target->transform().SetLocalScale({1, 1, 1});
    });
    _rewardEffectSeq->Append(tween::Scale(t, 2.0f, 1));
    // Join runs the jump together with the growth to double size; the short wait and the shrink to
    // nothing come after both.
    _rewardEffectSeq->Join(tween::LocalJump(t, {200, 20, 0}, 10, 2, 1));
    _rewardEffectSeq->AppendInterval(0.2f);
    _rewardEffectSeq->Append(tween::Scale(t, 0.0f, 0.2f));
    _rewardEffectSeq->OnComplete([target] {
      if (target) Managers::Effect().PlayUIEffect(target->transform().position().xy(), EffectType::StarBurstUI, 1);
    });
    _rewardEffectSeq->SetAutoKill(false);
    _rewardEffectSeq->Pause();
  }
}

bool UI_CookwareUpgradePanel::IsShown() const { return _panel && _panel->activeSelf(); }

void UI_CookwareUpgradePanel::SelectedUpgradeCookware(Cookware* cookware) {
  if (!cookware) return;
  _selectedCookware = cookware;
  const engine::Vector3 at = cookware->transform().position();
  // The panel stands 14 along x from the station and the camera aims at 9, between the two: a
  // station at x = 20 gives a panel at 34 and a focus at 29.
  transform().SetPosition(at + engine::Vector3{14, 2, 0});
  if (CameraController* camera = Managers::Game().Camera.Get())
    camera->Focus(at + engine::Vector3{9, 2, 0}, 0.5f, 15, nullptr, false);
  UpdateGUI();
  Enable();
}

// The order matters: CheckComplete comes last because a finished station overrides the star
// sprites and the bar fill set by the two steps before it.
void UI_CookwareUpgradePanel::UpdateGUI() {
  SetTexts();
  SetDecoStars();
  SetLevelProgress();
  CheckComplete();
}

void UI_CookwareUpgradePanel::SetTexts() {
  if (Cookware* cookware = _selectedCookware.Get()) {
    const Json_Model_Cookware& row = cookware->ModelCookware();
    SetFoodIcon(_foodIcon.Get(), row.Food);
    if (engine::ui::Text* level = _levelTMP.Get()) level->SetText(TranslateHandler::ConvertLvText("Lv", cookware->Level()));
    // This stored price is what Upgrade tests and Upgraded pays, so it must be refreshed after
    // every level change.
    _upgradeCost = Managers::Cookware().GetUpgradePrice(row);
    if (engine::ui::Text* cost = _costTMP.Get()) {
      cost->SetText(TranslateHandler::GetPriceText(MoneyType::Coin, _upgradeCost));
      // Only a real shortage changes the colour: 500 coins against a price of 500 stay white.
      cost->color = Managers::Game().Coin() < _upgradeCost ? kShortColor : engine::Color::White();
    }
    if (engine::ui::Text* price = _priceTMP.Get())
      price->SetText(TranslateHandler::GetPriceText(MoneyType::Coin, cookware->FoodPrice()));
    // The time is cut, not rounded, so 3.8 is shown as 3.
    if (engine::ui::Text* timer = _timerTMP.Get())
      timer->SetText(fmt::format("<sprite=7>{0}", static_cast<int64_t>(std::trunc(cookware->FoodTime()))));
  } else {
    // With no station selected, the search supplies the food icon instead. It may call UpdateGUI
    // and so return here, where _checkingAuto ends the loop.
    CheckAutoSelectedCook();
  }
  for (const auto& text : {_levelTMP, _costTMP, _priceTMP, _timerTMP})
    if (engine::ui::Text* t = text.Get()) Managers::Font().SetupFont(*t);
}

void UI_CookwareUpgradePanel::SetDecoStars() {
  Cookware* cookware = _selectedCookware.Get();
  DecoMission* deco = cookware ? cookware->GetDecoMission() : nullptr;
  if (!deco) return;
  // Every star is switched off first, so the search below hands them out again from the front of
  // the list and star i stands for decoration i.
  for (const auto& star : _decoStarList)
    if (star) star->Disable();
  const int32_t total = deco->DecoCount();
  const int32_t enabled = deco->EnableDecoCount();
  for (int32_t i = 0; i < total; ++i) {
    DecoStar* star = nullptr;
    // Idle stars are reused before new ones are made. With 3 in the list and 5 decorations, three
    // are reused and two are copied from the prefab, then kept for later stations.
    for (const auto& existing : _decoStarList)
      if (existing && !existing->IsActivated()) {
        star = existing.Get();
        break;
      }
    if (!star && _decoStarPrefab) {
      engine::GameObject* copy = engine::Instantiate(*_decoStarPrefab->gameObject(), _decoStarParent.Get());
      star = copy ? copy->GetComponent<DecoStar>() : nullptr;
      if (star) _decoStarList.emplace_back(star);
    }
    if (!star) break;
    star->Enable();
    star->Fail();
  }
  // All the stars in use start as failed and the first ones are then turned over: 2 of 5 enabled
  // gives two successes and three fails.
  for (int32_t i = 0; i < enabled && i < static_cast<int32_t>(_decoStarList.size()); ++i)
    if (DecoStar* star = _decoStarList[i].Get()) star->Success();
}

void UI_CookwareUpgradePanel::SetLevelProgress() {
  Cookware* cookware = _selectedCookware.Get();
  DecoMission* deco = cookware ? cookware->GetDecoMission() : nullptr;
  engine::ui::Image* fill = _fill.Get();
  if (!deco || !fill) return;
  // The bar covers only the current stage, from the last threshold to the next goal. With
  // threshold 10, goal 25 and progress 16 the fill is 6 / 15 = 0.4. A span of 0 or less gives an
  // empty bar instead of a division by zero.
  const int32_t threshold = deco->CurThreshold();
  const int32_t span = deco->CurSuccessCount - threshold;
  fill->fillAmount = span > 0 ? static_cast<float>(deco->CurProgressCount - threshold) / static_cast<float>(span) : 0;
}

void UI_CookwareUpgradePanel::CheckComplete() {
  Cookware* cookware = _selectedCookware.Get();
  DecoMission* deco = cookware ? cookware->GetDecoMission() : nullptr;
  if (!deco) return;
  engine::ui::Image* fill = _fill.Get();
  // The normal look is restored first, because the panel is shared and the last station shown may
  // have been finished.
  if (fill) fill->sprite = _fillSprite;
  if (_rewardIcon) _rewardIcon->SetActive(true);
  if (_rewardEffect) _rewardEffect->SetActive(true);
  const int32_t total = deco->DecoCount();
  const int32_t enabled = deco->EnableDecoCount();
  if (enabled < total) return;
  for (int32_t i = 0; i < enabled && i < static_cast<int32_t>(_decoStarList.size()); ++i)
    if (DecoStar* star = _decoStarList[i].Get()) star->Complete();
  if (fill) {
    fill->fillAmount = 1;
    fill->sprite = _fillCompleteSprite;
  }
  if (_rewardIcon) _rewardIcon->SetActive(false);
  if (_rewardEffect) _rewardEffect->SetActive(false);
}

void UI_CookwareUpgradePanel::Enable() {
  if (!Managers::Tutorial().IsTutorial) {
    engine::Handle<UI_CookwareUpgradePanel> self(this);
    // The click handler is installed only outside a tutorial, so a guided step does not get this
    // way of closing the panel.
    ObserverManager::SetSlot(Managers::Observer().eClicked, this, [self] { if (self) self->Disable(); });
  }
  if (_panel) _panel->SetActive(true);
  // The increase box stays transparent until PlayLevelUpEffect runs its sequence, which begins by
  // making it opaque.
  if (engine::ui::CanvasGroup* box = _increaseBox.Get()) box->alpha = 0;
  if (Cookware* cookware = _selectedCookware.Get())
    if (DecoMission* deco = cookware->GetDecoMission()) deco->EnableArrow();
}

void UI_CookwareUpgradePanel::Disable() {
  if (_panel) _panel->SetActive(false);
  // Rewinding stops an effect in mid-run and puts it back at its start, so nothing half-played is
  // left for the next showing.
  if (_increaseSeq) _increaseSeq->Rewind();
  if (_rewardEffectSeq) _rewardEffectSeq->Rewind();
  if (Cookware* cookware = _selectedCookware.Get())
    if (DecoMission* deco = cookware->GetDecoMission()) deco->DisableArrow();
}

void UI_CookwareUpgradePanel::Upgrade() {
  // With true a shortage may raise the popup; AutoUpgrade asks with false and simply does nothing.
  if (Managers::Game().CheckMoney(MoneyType::Coin, _upgradeCost, true)) Upgraded();
}

void UI_CookwareUpgradePanel::AutoUpgrade() {
  if (Managers::Game().CheckMoney(MoneyType::Coin, _upgradeCost, false)) Upgraded();
}

void UI_CookwareUpgradePanel::Upgraded() {
  Cookware* cookware = _selectedCookware.Get();
  if (!cookware) return;
  // The payment uses the price of the level on show, before UpdateGUI replaces _upgradeCost with
  // the price of the next one.
  Managers::Game().UseMoney(MoneyType::Coin, _upgradeCost, "CookwareLevelUp");
  cookware->UpgradeCookware();
  UpdateGUI();
}

// Finds the cheapest next level among the enabled stations, then shows or hides the quick-upgrade
// button by whether the coins cover it. With no station to upgrade it returns early and leaves the
// button and IsAutoUpgradeable as they were.
void UI_CookwareUpgradePanel::CheckAutoSelectedCook() {
  // UpdateGUI below can lead back here through SetTexts when no station is selected; the flag
  // stops that recursion.
  if (_checkingAuto) return;
  Cookware* cheapest = nullptr;
  BigNumber cheapestPrice(0);
  for (const auto& handle : Managers::Cookware().EnabledCookwareList) {
    auto* cookware = dynamic_cast<Cookware*>(handle.Get());
    if (!cookware) continue;
    const BigNumber price = Managers::Cookware().GetUpgradePrice(cookware->ModelCookware());
    // The strict comparison keeps the earlier station on a tie: prices 300, 120 and 120 pick the
    // second.
    if (!cheapest || price < cheapestPrice) {
      cheapest = cookware;
      cheapestPrice = price;
    }
  }
  if (!cheapest) return;
  _checkingAuto = true;
  _autoSelectedCook = cheapest;
  SetFoodIcon(_foodIcon.Get(), cheapest->FoodName());
  _autoUpgradeCost = cheapestPrice;
  if (IsShown()) UpdateGUI();
  _checkingAuto = false;

  UI_CookwareShop* shop = Managers::UI().CookwareShop.Get();
  if (!(Managers::Game().Coin() < _autoUpgradeCost)) {
    // The flag is set before the button's Enable, which refuses to show without it, and the
    // station is bound first so that the button appears with the right price.
    IsAutoUpgradeable = true;
    if (shop) {
      shop->SetUpgradeCookware(cheapest, _autoUpgradeCost);
      shop->Enable();
    }
    return;
  }
  IsAutoUpgradeable = false;
  if (shop) shop->Disable();
  // When _isAuto is set, the panel itself closes too once the coins no longer cover the cheapest
  // upgrade.
  if (_isAuto) Disable();
  OfferCatDayPackage();
}

// Called whenever the cheapest upgrade is out of reach, so it must filter itself. The offer needs
// no running tutorial, no Remodel key, a found fish grill, a package record with Buy at 1 and a
// buff package whose State is not 1.
void UI_CookwareUpgradePanel::OfferCatDayPackage() {
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial || tutorial.ContainsKey(TutorialKey::Remodel)) return;
  if (engine::PlayerPrefs::GetInt(kCatDayPreference, 0) != 0) return;
  const auto fishGrill = DataFinder::Cookware().FindClientCookwareBy("Cookware_FishGrill");
  if (!fishGrill || !fishGrill->IsFound) return;
  const auto package = DataFinder::Shop().FindClientShopPackageBy(kCatDayPackage);
  if (!package || package->Buy != 1) return;
  const auto buff = DataFinder::Shop().FindClientShopPackageBy(kCatDayBuffPackage);
  if (buff && buff->State == 1) return;
  // The preference is stored before the popup is requested, so a second shortage while it is
  // opening cannot offer it again.
  engine::PlayerPrefs::SetInt(kCatDayPreference, 1);
  Managers::UI().ShowPopupThen<engine::GameObject>("IAPOpen", [](engine::GameObject& popup) {
    engine::Debug::Log("[IAP Open] OpanPackage_CatDay");
    SendPopupInit(&popup, kCatDayPackage, std::function<void()>());
  });
}

// Restart plays each effect from its beginning, even if the previous level-up's run has not
// finished.
void UI_CookwareUpgradePanel::PlayLevelUpEffect() {
  if (_increaseSeq) _increaseSeq->Restart();
  if (_rewardEffectSeq) _rewardEffectSeq->Restart();
}
