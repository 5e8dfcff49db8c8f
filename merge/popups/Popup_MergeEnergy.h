#pragma once
// "MergeEnergy": 30 energy for 30 diamonds through the server ("Charge_MergeEnergy", the player
// dump already holding the energy), or for a rewarded advert ("MergeEnergy") while adverts are left
// today. One purchase at a time: while the diamond request waits for its answer, further taps on
// the diamond button are refused; a refused or failed request allows a new one. Energy bought
// while the screen went away still reaches the player record.
#include <array>
#include <string>

#include "core/popups/PopupLayout.h"
#include "core/rewards/OwedGrants.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Image;
class Text;
}
class MergeEnergyForPopup;

class Popup_MergeEnergy : public SystemPopup {
 public:
  static constexpr int kEnergyValue = 30;
  static constexpr int kDiamondPrice = 30;
  static constexpr int kDailyAdverts = 5;
  // The advert's energy, owed from its reward: paid with the day's advert spent.
  static constexpr const char* kAdvertGrant = "MergeEnergyAD";
  static constexpr const char* kAdvertKind = "MergeEnergyAdvert";
  static void PayAdvert(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);

  Popup_MergeEnergy() : SystemPopup("MergeEnergy") {}

  engine::Handle<engine::ui::Text> _energyValueTMP;
  engine::Handle<engine::ui::Text> _priceTMP;
  engine::Handle<engine::ui::Image> _adBtn;
  engine::Handle<engine::GameObject> _adIcon;
  engine::Handle<engine::ui::Text> _adCountTMP;
  std::array<std::string, 2> _buttonSprites{"Btn_Gray", "Btn_Base"};
  engine::Handle<MergeEnergyForPopup> _mergeEnergy;

  void OnEnable() override;
  void Init(MergeEnergyForPopup* mergeEnergy);
  void UpdateTexts();
  void CheckADEnable();
  void OnPurchase();
  void OnShowRewardedAd();
  void PurchaseComplete();
  void CompleteAD();
  void GainEnergy();
  // Bought energy with no screen counter to take it: straight into the player record.
  static void KeepBoughtEnergy();
  bool IsPurchasing() const { return _isPurchasing; }

  static void Register();

 protected:
  void OnHide() override;

 private:
  bool _isPurchasing = false;
};
