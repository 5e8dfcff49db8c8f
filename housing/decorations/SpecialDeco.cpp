/*
 * Ties a decoration placed in the scene to its saved record and shows it as locked, previewed or
 * unlocked. Awake finds the record and Start then runs Init, which picks SetUnlock or SetLock by
 * the record's IsFound. The open button leads through ShowPurchasePopup to the management panel,
 * and StartPurchaseSequence plays the reveal that ends in SetUnlock. IsFound is only read here,
 * never set. Delayed callbacks hold handles, because the decoration can be destroyed before they
 * run.
 */
#include "housing/decorations/SpecialDeco.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/UpgradeDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "housing/decorations/SpecialDecoOpenButton.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/management/Panel_Management_SpecialDeco.h"
#include "restaurant/management/Popup_Management_Infodesk.h"
#include "restaurant/stations/CookwareStation.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"
#include "world/scenes/SceneController.h"

namespace {

constexpr const char* kBrickOven = "Cookware_BrickOven";
const engine::Vector3 kPunch{-0.07f, 0.14f, 0};
constexpr float kPunchSeconds = 0.3f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;
const engine::Vector3 kFocusOffset{10, 4, 0};
constexpr float kFocusSeconds = 0.2f;
constexpr float kFocusSize = 15;
constexpr float kRevealStepSeconds = 0.5f;
constexpr float kDetailDelaySeconds = 0.05f;

// Handles whose object is gone are removed as well, so a null item clears out just those.
template <class T>
void Forget(std::vector<engine::Handle<T>>& list, const T* item) {
  std::erase_if(list, [item](const engine::Handle<T>& h) { return !h || h.Get() == item; });
}

}  // namespace

// On the early ways out _data stays null, and that is what Init tests later to leave the
// decoration untouched.
void SpecialDeco::Awake() {
  // An index without a static row is no decoration of the game: it binds no record.
  if (_index == 0 || DataFinder::Upgrade().FindModelSpecialDecoIdxBy(_index).Index != _index) return;
  if (Managers::Scene().CurrentSceneType == SceneType::OtherPlayer) {
    OtherPlayer = true;
    for (const auto& row : PlayerLogic::OtherPlayer_SpecialDeco)
      if (row && row->Index == _index) {
        _data = row;
        break;
      }
    if (_data) {
      auto& list = OtherPlayerSceneController::SpecialDecoList();
      // Clears dead handles from the visited town's list before this decoration joins it.
      Forget(list, static_cast<SpecialDeco*>(nullptr));
      list.emplace_back(this);
    }
    return;
  }
  _data = DataFinder::Upgrade().FindClientSpecialDecoIdxBy(_index);
  if (_data) Managers::FoodMarket().SpecialDecoList.emplace_back(this);
}

void SpecialDeco::Start() { Init(); }

// Both lists are searched whichever town this is; in a list that does not hold the decoration only
// dead handles go.
void SpecialDeco::OnDestroy() {
  Forget(Managers::FoodMarket().SpecialDecoList, this);
  Forget(OtherPlayerSceneController::SpecialDecoList(), this);
}

void SpecialDeco::Init() {
  if (!_data) return;
  if (_data->IsFound) SetUnlock();
  else SetLock();
}

void SpecialDeco::SetObjectsActive(bool active) {
  for (const auto& h : _objects)
    if (engine::GameObject* go = h.Get()) go->SetActive(active);
}

void SpecialDeco::SetLock() {
  if (SpecialDecoOpenButton* button = _openBtn.Get()) {
    engine::Handle<SpecialDeco> self(this);
    // Set again on each lock. The handle lets a tap after the decoration's destruction pass
    // without effect.
    button->eSelected = [self] {
      if (SpecialDeco* me = self.Get()) me->ShowPurchasePopup();
    };
    button->Enable();
  }
  SetObjectsActive(false);
}

void SpecialDeco::SetUnlock() {
  if (SpecialDecoOpenButton* button = _openBtn.Get()) button->Disable();
  SetObjectsActive(true);
  // While data is loading only the state is set, so decorations found earlier do not all play
  // their effects at once.
  if (Managers::Data().IsDataLoading) return;
  engine::tween::PunchScale(transform(), kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity);
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_HousingDeploy);
  const engine::Vector2 at = transform().position().xy();
  Managers::Effect().PlayEffect(at, EffectType::Dust, 4, 1, 1);
  Managers::Effect().PlayEffect(at, EffectType::StarBurst, 3, 1, 1);
}

void SpecialDeco::SetCameraFocus() {
  if (CameraController* camera = Managers::Game().Camera.Get())
    camera->Focus(transform().position() + kFocusOffset, kFocusSeconds, kFocusSize);
}

void SpecialDeco::ShowPurchasePopup() {
  SetCameraFocus();
  // If the panel can be opened straight away it takes the decoration directly. Otherwise the desk
  // is shown first and the panel is tried again after 0.05 seconds.
  if (Panel_Management_SpecialDeco* panel = Panel_Management_SpecialDeco::Open()) {
    panel->OnSelect(this);
    return;
  }
  engine::Handle<SpecialDeco> self(this);
  Managers::UI().ShowPopupThen<Popup_Management_Infodesk>("Management_Infodesk", [self](auto& desk) {
    desk.SelectCategory("SpecialDeco");
    // Touches are blocked during the delay, so that no tap lands between the desk opening and the
    // decoration being selected.
    Managers::Game().SetIsTouchBlock(true);
    auto seq = engine::tween::MakeSequence();
    seq->AppendInterval(kDetailDelaySeconds);
    seq->AppendCallback([self] {
      Managers::Game().SetIsTouchBlock(false);
      if (Panel_Management_SpecialDeco* panel = Panel_Management_SpecialDeco::Open())
        if (SpecialDeco* me = self.Get()) panel->OnSelect(me);
    });
    // Lifts the block too if the sequence is killed before its callback has run; otherwise touches
    // would stay blocked.
    seq->OnKill([] { Managers::Game().SetIsTouchBlock(false); });
    seq->SetTarget(&desk);
  });
}

void SpecialDeco::StartPurchaseSequence() {
  CameraController* camera = Managers::Game().Camera.Get();
  engine::Handle<SpecialDeco> self(this);
  // Runs when the camera has finished focusing, or at once without a camera. From its start,
  // SetUnlock comes at 0.5 seconds and the clearing of the focus at 1.0.
  auto reveal = [self] {
    SpecialDeco* me = self.Get();
    if (!me) return;
    Managers::Game().SetIsTouchBlock(true);
    auto seq = engine::tween::MakeSequence();
    seq->AppendInterval(kRevealStepSeconds);
    seq->AppendCallback([self] {
      if (SpecialDeco* d = self.Get()) d->SetUnlock();
    });
    seq->AppendInterval(kRevealStepSeconds);
    seq->AppendCallback([] {
      // The block is lifted directly here only when there is no camera whose focus could be
      // cleared.
      if (CameraController* cam = Managers::Game().Camera.Get()) cam->ClearFocus();
      else Managers::Game().SetIsTouchBlock(false);
    });
    seq->SetTarget(me);
  };
  if (camera) camera->Focus(transform().position(), kFocusSeconds, -1, reveal);
  else reveal();
}

// The open button is switched off so that it does not stand in the preview; DisableSilhouette
// brings it back.
void SpecialDeco::EnableSilhouette() {
  if (SpecialDecoOpenButton* button = _openBtn.Get()) button->Disable();
  for (const auto& h : _silhouettes)
    if (engine::GameObject* go = h.Get()) go->SetActive(true);
}

void SpecialDeco::DisableSilhouette() {
  // A decoration that has been found in the meantime needs no open button, so only an unfound one
  // gets it back.
  if (!IsFound())
    if (SpecialDecoOpenButton* button = _openBtn.Get()) button->Enable();
  for (const auto& h : _silhouettes)
    if (engine::GameObject* go = h.Get()) go->SetActive(false);
}

bool SpecialDeco_BrickOvenGated::Condition() const { return Managers::Cookware().GetCookware(kBrickOven) != nullptr; }

bool SpecialDeco_Rockinghorse::Condition() const {
  // Dead handles are skipped, and an empty list gives false, so the decoration stays locked until
  // the oven is among the enabled stations.
  const auto& list = Managers::Cookware().EnabledCookwareList;
  return std::any_of(list.begin(), list.end(), [](const auto& h) { return h && h->CodeName() == kBrickOven; });
}
