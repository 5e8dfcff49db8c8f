/*
 * Runs a cooking station from binding its data to sales, upgrades and taps. Init binds the static
 * row, the level record and the skin; Enable then opens the station, lists it with the manager and
 * raises eCookwareEnabled. A guest is held in _currentPurchaser from StartCooking until FoodSold
 * has taken the payment. Taps arrive through the slots set in Subscribe and end in the shared
 * button overlay. UpgradeCookware changes the bound record first, since the save, the reports and
 * the level text that follow depend on it.
 */
#include "restaurant/stations/Cookware.h"

#include <algorithm>
#include <climits>
#include <vector>
#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/log/Debug.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "missions/stations/DecoMission.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/guests/PurchaserController.h"
#include "restaurant/payment/CookwarePaymentHandler.h"
#include "restaurant/stations/CookwareArea.h"
#include "restaurant/stations/CookwareSkinEffecter.h"
#include "restaurant/stations/CookwareWaitingHandler.h"
#include "restaurant/stations/panels/UI_CookwareController.h"
#include "restaurant/stations/panels/UI_CookwareUpgradePanel.h"
#include "server/PlayerLogic.h"
#include "server/SDKManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

namespace {

bool InOtherTown() { return Managers::Scene().CurrentSceneType == SceneType::OtherPlayer; }

void PlaySound(Sound sound) {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(sound);
}

void SendAnalytics(const std::string& name) {
  if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent(name, true, true);
}

// The part of a station code name after its first "_" ("FishGrill" of "Cookware_FishGrill").
std::string StationPart(const std::string& codeName) {
  const std::size_t cut = codeName.find('_');
  // Only the first "_" cuts, so "A_B_C" gives "B_C"; a name without one is returned whole.
  return cut == std::string::npos ? codeName : codeName.substr(cut + 1);
}

// Empty parts are kept, so n separators give n + 1 parts: "A__B" becomes "A", "" and "B".
// UpdateSkin relies on this count.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t cut; (cut = text.find(separator, start)) != std::string::npos; start = cut + 1)
    parts.push_back(text.substr(start, cut - start));
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

void Cookware::Awake() {
  // In a visited town both handlers stay null, and the methods that use them check for that.
  if (InOtherTown()) return;
  _waitingHandler = gameObject()->GetComponentInParent<CookwareWaitingHandler>();
  _paymentHandler = gameObject()->GetComponentInParent<CookwarePaymentHandler>();
  if (_paymentHandler) _paymentHandler->Bind(this);
}

void Cookware::OnDestroy() {
  // The sequence animates this station's transform, so it must not outlive the station.
  if (_selectSeq) _selectSeq->Kill();
}

int32_t Cookware::EnabledDecoCount() const {
  if (CookwareArea* area = _cookwareArea.Get()) return area->EnabledDecoCount();
  return 0;
}

CookwareWaitingHandler* Cookware::WaitingHandler() const { return _waitingHandler.Get(); }
CookwarePaymentHandler* Cookware::PaymentHandler() const { return _paymentHandler.Get(); }
PurchaserController* Cookware::CurrentPurchaser() const { return _currentPurchaser.Get(); }
int32_t Cookware::Level() const { return _client_cookware ? _client_cookware->CookwareLv : 0; }
bool Cookware::IsDecoMissionClear() const { return _decoMission && _decoMission->IsClear(); }

void Cookware::Init(const std::string& cookwareName, CookwareArea* area) {
  CookwareDataHandler& lookups = DataFinder::Cookware();
  _model_cookware = lookups.FindModelCookwareBy(cookwareName);
  if (InOtherTown()) {
    // The visited player's records are searched by the index of the static row found above, not by
    // name.
    _client_cookware =
        lookup::FindSharedBy(PlayerLogic::OtherPlayer_Cookware, &Json_Client_Cookware::Index, _model_cookware.Index);
    _client_skin = lookups.OtherPlayer_FindEquippedSkinBy(CodeName());
  } else {
    _client_cookware = lookups.FindClientCookwareBy(cookwareName);
    _client_skin = lookups.FindEquippedSkinBy(CodeName());
  }
  // The flag keeps a repeated Init from logging again. When both records are missing, the message
  // names the station record.
  if (!_missingLogged && (!_client_cookware || !_client_skin)) {
    _missingLogged = true;
    engine::Debug::LogWarning("[Cookware] " + cookwareName +
                              (_client_cookware ? " wears no skin" : " has no station record") + " and stays closed.");
  }
  // Without a skin a default-built row is stored, so no row from an earlier Init is left behind.
  _model_skin = _client_skin ? lookups.FindModelCookwareSkinIdxBy(_client_skin->Index) : Json_Model_Cookware_Skin{};
  _cookwareArea = area;
  UpdateSkin(nullptr);
}

void Cookware::SetSkeletonAsset() {
  // Enable, Disable and UpdateSkin all call this, and only the first call that finds a skeleton
  // does the work. If none is found, the handle stays empty and the next call searches again.
  if (_skeletonAnimationField) return;
  _skeletonAnimationField = gameObject()->GetComponentInChildren<engine::SkeletonRenderer>(true);
  engine::SkeletonRenderer* skeleton = _skeletonAnimationField.Get();
  if (!skeleton) return;
  const std::string part = StationPart(CodeName());
  // For "Cookware_FishGrill" the part is "FishGrill" and the asset path is
  // "Cookware/FishGrill/FishGrill".
  skeleton->SetDataAsset(Managers::Resource().GetSkeletonAsset("Cookware/" + part + "/" + part));
  skeleton->Initialize(true);
}

void Cookware::UpdateSkin(const std::shared_ptr<Json_Client_Cookware_Skin>& skinData) {
  if (skinData) _model_skin = DataFinder::Cookware().FindModelCookwareSkinIdxBy(skinData->Index);
  const std::vector<std::string> parts = SplitAt(_model_skin.CodeName, '_');
  // "Cookware_FishGrill_03" gives "FishGrill-03", and parts after the third are ignored. With a
  // shorter skin code, a station named "Cookware_FishGrill" shows "FishGrill-0001".
  _skinName = parts.size() >= 3 ? parts[1] + "-" + parts[2] : StationPart(CodeName()) + "-0001";
  SetSkeletonAsset();
  if (engine::SkeletonRenderer* skeleton = _skeletonAnimationField.Get(); skeleton && skeleton->valid()) {
    skeleton->skeleton().SetSkin(_skinName);
    // Has to follow SetSkin: slots keep the attachments they already show until they are reset to
    // the setup pose.
    skeleton->skeleton().SetSlotsToSetupPose();
  }
  if (CookwareSkinEffecter* effecter = _cookwareSkinEffecter.Get()) effecter->ShowSkin(_model_skin);
}

void Cookware::Enable() {
  if (!_client_cookware || !_client_skin) return;
  IsActivated = true;
  auto& list = Managers::Cookware().EnabledCookwareList;
  // A station that is enabled twice must still be listed once.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
  if (auto* col = gameObject()->GetComponent<engine::BoxCollider2D>()) col->SetEnabled(true);
  SetSkeletonAsset();
  if (engine::SkeletonRenderer* skeleton = _skeletonAnimationField.Get()) skeleton->gameObject()->SetActive(true);
  // Raised last, so listeners find the station active and listed; BlockingRodController tests
  // IsActivated in its handler. A station without a type raises nothing.
  if (const auto type = Type()) ObserverManager::Raise(Managers::Observer().eCookwareEnabled, *type);
}

void Cookware::Disable() {
  IsActivated = false;
  auto& list = Managers::Cookware().EnabledCookwareList;
  // Also drops handles whose station no longer exists.
  std::erase_if(list, [this](const engine::Handle<CookwareStation>& h) { return h.Get() == this || !h; });
  if (auto* col = gameObject()->GetComponent<engine::BoxCollider2D>()) col->SetEnabled(false);
  SetSkeletonAsset();
  if (engine::SkeletonRenderer* skeleton = _skeletonAnimationField.Get()) skeleton->gameObject()->SetActive(false);
}

bool Cookware::IsCookwareTutorial() {
  const TutorialManager& tutorial = Managers::Tutorial();
  return tutorial.ContainsKey(TutorialKey::EatFood) || tutorial.ContainsKey(TutorialKey::GetFurnitureCoin) ||
         tutorial.ContainsKey(TutorialKey::CelebUsingCookware);
}

void Cookware::StartCooking(PurchaserController* purchaser) {
  _currentPurchaser = purchaser;
  if (IsCookwareTutorial())
    if (CameraController* camera = Managers::Game().Camera.Get()) camera->CameraNotFollow();
}

void Cookware::FoodSold() {
  if (!IsCookwareTutorial()) {
    // The guest is cleared only after the payment, so CurrentPurchaser still answers while it
    // runs. By the time the line is sorted, HasPurchaser is already false.
    if (CookwarePaymentHandler* payment = _paymentHandler.Get()) payment->PerformPayment();
    _currentPurchaser = nullptr;
    if (CookwareWaitingHandler* line = _waitingHandler.Get()) line->SortingLine();
    Managers::Mission().ReceiveReport("SellFood", 1, false);
    return;
  }
  // During the station tutorial this replaces the normal sale, so neither the line nor the
  // "SellFood" report is touched here.
  HandleFoodSoldInTutorial();
  _currentPurchaser = nullptr;
}

// Handles one tutorial key per sale, tested in this order. The first two steps delete their key
// before NextTutorial, so a finished step is gone when the tutorial moves on. GetFurnitureCoin
// pays a fixed 1 fish coin in place of the normal payment, while CelebUsingCookware pays normally
// and leaves its key in place.
void Cookware::HandleFoodSoldInTutorial() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.ContainsKey(TutorialKey::EatFood)) {
    SendAnalytics("StartTutorial_06_Step4_SellFood");
    tutorial.DeleteKey(TutorialKey::EatFood);
    tutorial.NextTutorial(false);
  } else if (tutorial.ContainsKey(TutorialKey::GetFurnitureCoin)) {
    Managers::Game().GainMoney(MoneyType::FishCoin, engine::BigNumber(1), "Tutorial", gameObject(), true, false, false);
    tutorial.DeleteKey(TutorialKey::GetFurnitureCoin);
    tutorial.NextTutorial(false);
  } else if (tutorial.ContainsKey(TutorialKey::CelebUsingCookware)) {
    if (CookwarePaymentHandler* payment = _paymentHandler.Get()) payment->PerformPayment();
  }
}

void Cookware::UpgradeCookware() {
  PlaySound(Sound::Effect_FoodSuccess);
  // Read before the record changes, because the audit line needs the old level: from level 4 it
  // logs "4", "1" and "5".
  const int32_t oldLevel = Level();
  const std::string& name = gameObject()->name();
  if (ServerManager* server = Managers::Server())
    server->OnLog("cookware_lvup", name, std::to_string(oldLevel), "1", std::to_string(oldLevel + 1),
                  "LevelUp_Cookware", false);
  engine::Debug::Log("!!! Upgrade Cookware : " + name);
  // The record is shared, so whoever else holds it sees the new level too. The save, the tutorial
  // check and the level text below read it after this step.
  if (_client_cookware) _client_cookware->CookwareLv += 1;
  Managers::Data().Save(StorableDataType::Cookware, false);

  if (engine::GameObject* efx = _efxLvUp.Get()) {
    efx->SetActive(true);
    if (auto* particles = efx->GetComponent<engine::ParticleSystem>()) particles->Play();
  }

  MissionManager& missions = Managers::Mission();
  missions.ReceiveReportAccumulation(CodeName() + "_Level", 1, false);
  missions.ReceiveReport("Cookware_Level_Up", 1, false);
  missions.ReceiveReport(CodeName() + "_Level", 1, false);

  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial) {
    const int32_t level = Level();
    // The level here is the new one: reaching 2 sends "StartTutorial_06_Step5_UpgradeCookware_1",
    // and reaching 3 sends "StartTutorial_06_Step6_UpgradeCookware_2".
    SendAnalytics(fmt::format("StartTutorial_06_Step{0}_UpgradeCookware_{1}", level + 3, level - 1));
    // The tutorial asks for two upgrades from level 1. Level 2 keeps the guide and the panel open;
    // level 3 removes both and moves the tutorial on.
    if (level > 2) {
      tutorial.HideGuideText();
      tutorial.HideTouchGuide(false);
      tutorial.NextTutorial(false);
      if (UI_CookwareUpgradePanel* panel = Managers::Cookware().UpgradePanel.Get()) panel->Disable();
    }
  }

  if (UI_CookwareController* overlay = Managers::Cookware().ControlUI.Get()) overlay->UpdateLevelText();
  ObserverManager::Raise(Managers::Observer().eCookwareUpgraded);
}

void Cookware::SelectedTween(std::function<void()> action, bool playSFX) {
  if (playSFX) PlaySound(Sound::Effect_Button);
  // A quick second tap replaces the running punch, so two sequences do not move the same
  // transform.
  if (_selectSeq) _selectSeq->Kill();
  engine::Transform& t = transform();
  _selectSeq = engine::tween::MakeSequence();
  _selectSeq->SetTarget(gameObject());
  _selectSeq->Append(engine::tween::PunchPosition(t, {0, -0.2f, 0}, 0.3f, 12, 1));
  // Join starts the scale punch together with the position punch. The sequence therefore lasts 0.3
  // seconds, not 0.5, and the action runs at its end.
  _selectSeq->Join(engine::tween::PunchScale(t, {0.2f, -0.3f, 0}, 0.2f, 8, 0.5f));
  _selectSeq->AppendCallback([action = std::move(action)] {
    if (action) action();
  });
}

void Cookware::Selected() {
  if (InOtherTown()) return;
  SelectedTween(nullptr, true);
  if (CookwarePaymentHandler* payment = _paymentHandler.Get()) payment->TouchToCoinBonus();
  // The meal is hurried and the glitter played only while a guest is held; the coin bonus and the
  // overlay do not depend on one.
  if (PurchaserController* purchaser = CurrentPurchaser()) {
    purchaser->TouchEatTime();
    if (engine::GameObject* glitter = _glitter.Get()) {
      glitter->SetActive(true);
      if (auto* animator = glitter->GetComponent<engine::Animator>()) animator->Play(kGlitterState);
    }
  }
  ShowOverlay();
}

void Cookware::ShowOverlay() {
  UI_CookwareController* overlay = Managers::Cookware().ControlUI.Get();
  if (!overlay) return;
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKey(TutorialKey::UpgradeCookware)) return;
  // All stations share the manager's one overlay, so it is bound to this station and moved before
  // it is shown. A station at height 1 gets it at height 5.
  overlay->SetEvents(this);
  overlay->SetPosition(transform().position() + kOverlayOffset);
  overlay->Enable();
}

void Cookware::Deselected() {
  // The overlay stays up during a tutorial even when the station loses its selection.
  if (InOtherTown() || Managers::Tutorial().IsTutorial) return;
  if (UI_CookwareController* overlay = Managers::Cookware().ControlUI.Get()) overlay->Disable();
}

void Cookware::Subscribe() {
  ObserverManager& hub = Managers::Observer();
  // The slots hold a handle, so an event raised after the station is destroyed does nothing.
  engine::Handle<Cookware> self(this);
  ObserverManager::SetSlot(hub.eSelected, this, [self] { if (self) self->Selected(); });
  ObserverManager::SetSlot(hub.eDeselected, this, [self] { if (self) self->Deselected(); });
}

// The largest possible value, so no other touchable can report a higher layer.
int32_t Cookware::GetLayer() { return INT_MAX; }

float Cookware::GetYPos() { return transform().position().y; }
