#pragma once
// One cooking station of the food market. Its place (CookwareArea) initialises it from the
// station's static row, its player record and its equipped skin, and opens it when its opening
// mission is clear. An open station is in CookwareManager::EnabledCookwareList, shows its skeleton
// and takes taps (it always wins a tap). A tap plays the tap punches and the cash desk's tap
// bonus, and while a guest eats there it speeds the meal and plays the glitter. Upgrading raises
// the level after the caller has paid.
//
// A station without its player record or its skin record logs one line when initialised and
// stays closed. In a visited town it shows that player's level and skin and ignores taps.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/model/Json_Model_Cookware_Skin.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "restaurant/stations/CookwareStation.h"
#include "state/records/Json_Client_Cookware_Skin.h"
#include "world/touch/ITouchable.h"

namespace engine {
class SkeletonRenderer;
}
class CookwareArea;
class CookwarePaymentHandler;
class CookwareSkinEffecter;
class CookwareWaitingHandler;
class DecoMission;
class PurchaserController;

class Cookware : public CookwareStation, public ITouchable {
 public:
  static constexpr const char* kGlitterState = "Base Layer.Glitter";
  // Where the overlay of buttons floats over a tapped station.
  static constexpr engine::Vector3 kOverlayOffset{0, 4, 0};

  engine::Handle<DecoMission> _decoMission;
  engine::Handle<CookwareSkinEffecter> _cookwareSkinEffecter;
  engine::Handle<engine::GameObject> _efxLvUp;
  engine::Handle<engine::GameObject> _glitter;
  bool IsActivated = false;

  template <class V>
  void Visit(V& v) {
    v("_decoMission", _decoMission);
    v("_cookwareSkinEffecter", _cookwareSkinEffecter);
    v("_efxLvUp", _efxLvUp);
    v("_glitter", _glitter);
  }

  void Awake() override;
  void OnDestroy() override;

  // CookwareStation
  const Json_Model_Cookware& ModelCookware() const override { return _model_cookware; }
  std::shared_ptr<Json_Client_Cookware> ClientCookware() const override { return _client_cookware; }
  int32_t EnabledDecoCount() const override;

  const Json_Model_Cookware_Skin& ModelSkinData() const { return _model_skin; }
  const std::shared_ptr<Json_Client_Cookware_Skin>& ClientSkinData() const { return _client_skin; }
  CookwareWaitingHandler* WaitingHandler() const;
  CookwarePaymentHandler* PaymentHandler() const;
  PurchaserController* CurrentPurchaser() const;
  DecoMission* GetDecoMission() const { return _decoMission.Get(); }
  CookwareArea* Area() const { return _cookwareArea.Get(); }
  const std::string& FoodName() const { return _model_cookware.Food; }
  // The record's level; 0 without a record.
  int32_t Level() const;
  bool IsDecoMissionClear() const;
  bool HasPurchaser() const { return CurrentPurchaser() != nullptr; }
  // The skeleton skin now shown ("FishGrill-03").
  const std::string& SkinName() const { return _skinName; }
  engine::SkeletonRenderer* Skeleton() const { return _skeletonAnimationField.Get(); }

  void Init(const std::string& cookwareName, CookwareArea* area);
  // Shows skinData's skin (null: the bound one). The skeleton skin is the skin code's second and
  // third "_" parts joined by "-"; a code of fewer than three parts shows the station's default
  // skin. Grade 2 skins play their skin effect; other grades stop the effects.
  void UpdateSkin(const std::shared_ptr<Json_Client_Cookware_Skin>& skinData);
  // Opens the station; without its record or skin record it stays closed.
  void Enable();
  void Disable();
  void StartCooking(PurchaserController* purchaser);
  void FoodSold();
  // The next level (paid by the caller): sound, audit line "cookware_lvup", the record saved, the
  // level-up particles, the mission reports, the tutorial steps, the overlay's level text and
  // eCookwareUpgraded.
  void UpgradeCookware();
  void SelectedTween(std::function<void()> action, bool playSFX);
  // Binds the skeleton "Cookware/X/X" (X: the code name's part after the first "_") once.
  void SetSkeletonAsset();
  void EnableCookwareGround() {}

  // The station tutorial: one of the keys EatFood, GetFurnitureCoin or CelebUsingCookware is held.
  static bool IsCookwareTutorial();

  // ITouchable
  void Selected() override;
  void Deselected() override;
  void Subscribe() override;
  int32_t GetLayer() override;
  float GetYPos() override;

 private:
  void HandleFoodSoldInTutorial();
  // A tap binds the overlay's buttons to the station and shows them over it (during a tutorial only
  // while it holds the key UpgradeCookware).
  void ShowOverlay();

  Json_Model_Cookware _model_cookware;
  std::shared_ptr<Json_Client_Cookware> _client_cookware;
  Json_Model_Cookware_Skin _model_skin;
  std::shared_ptr<Json_Client_Cookware_Skin> _client_skin;
  engine::Handle<CookwareWaitingHandler> _waitingHandler;
  engine::Handle<CookwarePaymentHandler> _paymentHandler;
  engine::Handle<PurchaserController> _currentPurchaser;
  engine::Handle<CookwareArea> _cookwareArea;
  engine::Handle<engine::SkeletonRenderer> _skeletonAnimationField;
  engine::tween::SequencePtr _selectSeq;
  std::string _skinName;
  bool _missingLogged = false;
};
