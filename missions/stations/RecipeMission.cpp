/*
 * Controls the marker that opens a closed station. Init binds the station's record, StartMission
 * switches the collider, sprite and arrow on, a tap reaches Selected through the hub slots set in
 * Subscribe, and CompleteMission marks the record found and switches the marker off. Two flags are
 * kept apart: _isActivated says the spot is on, while _isRunningMission decides whether a tap
 * opens the station panel or the explanation popup. In a visited town both stay off after
 * StartMission.
 */
#include "missions/stations/RecipeMission.h"

#include <stdexcept>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/handlers/ShopDataHandler.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "missions/TutorialManager.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/panels/UI_CookwareOpenPanel.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"

namespace {
bool InOtherTown() { return Managers::Scene().CurrentSceneType == SceneType::OtherPlayer; }

[[noreturn]] void NotImplemented(const char* operation) {
  throw std::logic_error(std::string("RecipeMission.") + operation + " is not implemented");
}

}  // namespace

void RecipeMission::Awake() {
  _col = gameObject()->GetComponent<engine::BoxCollider2D>();
  _renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  ObserverManager& hub = Managers::Observer();
  // The arrow gives way while a tutorial runs. At its end SetArrow(true) checks the state again,
  // so a spot that was switched off or cleared meanwhile stays without an arrow.
  hub.eStartTutorial.Add(this, [this] { SetArrow(false); });
  hub.eEndTutorial.Add(this, [this] { SetArrow(true); });
}

void RecipeMission::OnDestroy() {
  // Comes before the managers check because the tween belongs to this object and must end even
  // during shutdown.
  StopSelectedTween();
  if (!Managers::Instance()) return;
  Managers::Observer().eStartTutorial.Remove(this);
  Managers::Observer().eEndTutorial.Remove(this);
}

void RecipeMission::Init(const std::string& name) {
  CookwareName = name;
  _model_cookware = DataFinder::Cookware().FindModelCookwareBy(name);
  // In a visited town the record comes from the other player's list, matched by the static row's
  // Index; at home it is looked up by CodeName.
  if (InOtherTown())
    _client_cookware =
        lookup::FindSharedBy(PlayerLogic::OtherPlayer_Cookware, &Json_Client_Cookware::Index, _model_cookware.Index);
  else
    _client_cookware = DataFinder::Cookware().FindClientCookwareBy(_model_cookware.CodeName);
}

void RecipeMission::StartMission() {
  if (InOtherTown()) {
    _isRunningMission = false;
    Disable();
    return;
  }
  _isRunningMission = true;
  // The progress field starts at 0, so IsCompletable is false until something raises it to 1.
  CurSuccessCount = 1;
  Enable();
}

void RecipeMission::NextMission() { NotImplemented("NextMission"); }
void RecipeMission::UpdateMission(const std::string&, int32_t) { NotImplemented("UpdateMission"); }
int32_t RecipeMission::GetCurrentMissionNum() const { NotImplemented("GetCurrentMissionNum"); }
int32_t RecipeMission::GetLastMissionNum() const { NotImplemented("GetLastMissionNum"); }

void RecipeMission::CompleteMission() {
  _isRunningMission = false;
  if (_client_cookware) {
    _client_cookware->IsFound = true;
    Managers::Data().Save(StorableDataType::Cookware, false);
  }
  if (ServerManager* server = Managers::Server())
    server->OnLog("cookware_open", CookwareName, "false", "true", "true", "Open_Cookware", false);
  // Matches the text anywhere in the name, so a prefixed name such as "Cookware_BrickOven" counts
  // too.
  if (CookwareName.find("BrickOven") != std::string::npos) OfferStarterPackages();
  Disable();
}

void RecipeMission::OfferStarterPackages() {
  const auto starter = DataFinder::Shop().FindClientShopPackageBy(kStarterPackage);
  if (!starter || starter->State != 0 || starter->Buy != 1) return;
  // The follow-up offer: the daily recipe package, when the starter offer closes.
  std::function<void()> followUp = [] {
    // Looked up when the callback runs rather than when it is made, so the daily offer depends on
    // the purchases left at that moment.
    const auto daily = DataFinder::Shop().FindClientShopPackageBy(kRecipePackage);
    if (!daily || daily->Buy <= 0) return;
    Managers::UI().ShowPopupWith("IAPOpen", kRecipePackage, std::function<void()>());
  };
  Managers::UI().ShowPopupWith("IAPOpen", kStarterPackage, followUp);
}

void RecipeMission::Enable() {
  if (_isActivated) return;
  // Must be set before SetArrow(true), which shows the arrow only on an activated spot.
  _isActivated = true;
  if (_col) _col->SetEnabled(true);
  if (_renderer) _renderer->SetEnabled(true);
  SetArrow(true);
}

void RecipeMission::Disable() {
  // Unlike Enable, this has no early return: a newly made spot has the flag false while its
  // collider and sprite may still be on, and StartMission in a visited town relies on this call to
  // switch them off.
  _isActivated = false;
  if (_col) _col->SetEnabled(false);
  if (_renderer) _renderer->SetEnabled(false);
  SetArrow(false);
}

void RecipeMission::ForcedSetTouchGuide(bool active) {
  if (_touchPlzArrow) _touchPlzArrow->SetActive(active);
}

void RecipeMission::SetArrow(bool on) {
  if (!_touchPlzArrow) return;
  if (!on) {
    _touchPlzArrow->SetActive(false);
    return;
  }
  // Turning off always works, but turning on needs an active spot whose station is not found yet.
  if (_isActivated && !IsClear()) _touchPlzArrow->SetActive(true);
}

void RecipeMission::Selected() {
  TutorialManager& tutorial = Managers::Tutorial();
  // During a tutorial a tap is ignored unless the tutorial currently accepts the OpenCookware key.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::OpenCookware)) return;
  if (!_isRunningMission) {
    Managers::UI().ShowPopup("RecipeMission");
    return;
  }
  // The panel handle may be empty; the bounce and sound still play then.
  if (UI_CookwareOpenPanel* panel = Managers::Cookware().OpenPanel.Get()) panel->SelectedOpenCookware(this);
  SelectedTween(nullptr, true);
  if (tutorial.IsTutorial) tutorial.HideTouchGuide(false);
}

void RecipeMission::SelectedTween(std::function<void()> action, bool playSFX) {
  if (playSFX)
    if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // Has to come before the scale is read. If a second tap landed while x stood at 1.05, that value
  // would be taken as the resting scale and the spot would drift with each quick tap.
  StopSelectedTween();
  _restScale = transform().localScale();
  _selectSeq = engine::tween::MakeSequence();
  _selectSeq->SetTarget(this);
  // Widens x by up to about 0.1 while squashing y by about 0.15, then settles back within 0.2 s.
  _selectSeq->Append(engine::tween::PunchScale(transform(), {0.1f, -0.15f, 0}, 0.2f, 8, 0.5f));
  if (action) _selectSeq->AppendCallback(std::move(action));
}

void RecipeMission::StopSelectedTween() {
  // An empty pointer means that no bounce was started since the last stop, so there is no scale to
  // restore.
  if (!_selectSeq) return;
  // A bounce cut short leaves the spot at its resting scale.
  if (_selectSeq->IsActive()) transform().SetLocalScale(_restScale);
  _selectSeq->Kill();
  _selectSeq.reset();
}

void RecipeMission::Subscribe() {
  ObserverManager& hub = Managers::Observer();
  // The slots are not cleared in OnDestroy, so the handlers hold a handle instead of a raw this
  // and do nothing once the component is gone.
  engine::Handle<RecipeMission> self(this);
  ObserverManager::SetSlot(hub.eSelected, this, [self] { if (self) self->Selected(); });
  ObserverManager::SetSlot(hub.eDeselected, this, [self] { if (self) self->Deselected(); });
}

float RecipeMission::GetYPos() { return transform().position().y; }
