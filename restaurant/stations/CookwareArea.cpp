/*
 * Carries a station place from closed to open. Awake closes the station; the two Start methods
 * record which mission is current; OpenCookware completes and reports the opening, and
 * EnableCookware then makes the station appear. CookwareController drives these, and its
 * CheckMission walk calls EnableCookware once the opening mission reads as clear. The station and
 * missions are held by handle and tested before use, so a place without one of them skips that
 * part.
 */
#include "restaurant/stations/CookwareArea.h"

#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "missions/MissionManager.h"
#include "missions/stations/DecoMission.h"
#include "missions/stations/RecipeMission.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/CookwareController.h"
#include "restaurant/stations/panels/UI_CookwareShop.h"
#include "state/GameManager.h"

namespace {
// While this is true, EnableCookware plays no sound and leaves the shop button alone.
bool InOtherTown() { return Managers::Scene().CurrentSceneType == SceneType::OtherPlayer; }
}  // namespace

void CookwareArea::Awake() {
  _cookware = gameObject()->GetComponentInChildren<Cookware>(true);
  _recipeMission = gameObject()->GetComponentInChildren<RecipeMission>(true);
  _decoMission = gameObject()->GetComponentInChildren<DecoMission>(true);
  if (Cookware* cookware = _cookware.Get()) {
    // Init comes before Disable, so the station has its name and place when it is closed.
    cookware->Init(_cookwareName, this);
    cookware->Disable();
  }
  if (RecipeMission* recipe = _recipeMission.Get()) recipe->Init(_cookwareName);
  if (DecoMission* deco = _decoMission.Get()) {
    deco->Init(_cookwareName);
    deco->ActiveDecoObjects(false);
  }
}

int32_t CookwareArea::DecoCount() const { return _decoMission ? _decoMission->DecoCount() : 0; }
int32_t CookwareArea::EnabledDecoCount() const { return _decoMission ? _decoMission->EnableDecoCount() : 0; }
// A missing mission reads as not completed, so a place without a RecipeMission ends the
// CheckMission walk there.
bool CookwareArea::IsRecipeMissionCompleted() const { return _recipeMission && _recipeMission->IsClear(); }
bool CookwareArea::IsDecoMissionCompleted() const { return _decoMission && _decoMission->IsClear(); }

void CookwareArea::EnableCookware() {
  // CheckMission calls this for cleared places on every walk; the flag, set before any work, keeps
  // the sound and effects from repeating.
  if (_isPlaced) return;
  _isPlaced = true;
  const bool otherTown = InOtherTown();
  if (!otherTown)
    if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Exp_1);

  Cookware* cookware = _cookware.Get();
  if (cookware) {
    cookware->Init(_cookwareName, this);
    cookware->Enable();
  }
  if (DecoMission* deco = _decoMission.Get()) deco->ActiveDecoObjects(true);
  if (RecipeMission* recipe = _recipeMission.Get()) recipe->ForcedSetTouchGuide(false);
  // The width is summed from each station's IsActivated, so this runs after the station has been
  // enabled.
  if (CookwareController* controller = Managers::Cookware().Controller.Get()) controller->UpdateCameraMapSize();
  // Without a station there is no position for the effects and no row to price.
  if (!cookware) return;

  const engine::Vector2 at = cookware->transform().position().xy();
  Managers::Effect().PlayEffect(at, EffectType::Dust, 2);
  Managers::Effect().PlayEffect(at, EffectType::StarBurst, 1.5f);

  // Holding exactly the price is enough: 100 coins against a price of 100 enables the shop.
  if (!otherTown && Managers::Game().Coin() >= Managers::Cookware().GetUpgradePrice(cookware->ModelCookware()))
    if (UI_CookwareShop* shop = Managers::UI().CookwareShop.Get()) shop->Enable();
}

void CookwareArea::OpenCookware() {
  if (RecipeMission* recipe = _recipeMission.Get()) recipe->CompleteMission();
  MissionManager& missions = Managers::Mission();
  // Two reports go out, one per station and one shared: Cookware_FishGrill sends
  // Cookware_FishGrill_Open, then Cookware_Open.
  missions.ReceiveReportAccumulation(_cookwareName + "_Open", 1, false);
  missions.ReceiveReport("Cookware_Open", 1, true);
  Managers::Data().Check_DecoPoint();
  if (_cookwareName == "Cookware_FishGrill") Managers::Game().OnReview();
}

void CookwareArea::StartRecipeMission() {
  // The handle is replaced even when there is no recipe mission, so CurrentMission does not keep
  // an earlier one.
  _currentMission = engine::Handle<Mission>(_recipeMission.Get());
  if (RecipeMission* recipe = _recipeMission.Get()) recipe->StartMission();
}

void CookwareArea::StartDecoMission() {
  _currentMission = engine::Handle<Mission>(_decoMission.Get());
  if (DecoMission* deco = _decoMission.Get()) deco->StartMission();
}

void CookwareArea::EnableBrownGround() {
  if (_brownGround) _brownGround->SetActive(true);
}

void CookwareArea::DisableBrownGround() {
  if (_brownGround) _brownGround->SetActive(false);
}
