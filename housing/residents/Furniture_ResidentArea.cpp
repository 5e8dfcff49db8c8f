/*
 * Runs one housing plot, whose look follows two record fields: no resident name shows bare ground,
 * a name with SavedTime above zero a building site, and a name with no time left the house.
 * ResidentConnected fills the record and starts the countdown, periodic ticks lower SavedTime, and
 * TimeCompleted swaps the timer for a button. Pressing that button queues the resident to arrive
 * and shows the house. Time spent away is subtracted through a list shared by all plots, which
 * remembers the absence each record has already used. Handlers bound by StartCount must come off
 * before the plot is disabled or destroyed.
 */
#include "housing/residents/Furniture_ResidentArea.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "core/utils/EnumUtility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/ResidentDataHandler.h"
#include "data/handlers/ShopDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Split.h"
#include "engine/ui/Text.h"
#include "housing/HousingManager.h"
#include "housing/ResidentManager.h"
#include "housing/UI_FurnitureController.h"
#include "housing/residents/ResidentController.h"
#include "housing/residents/UI_ResidentHouseBtn.h"
#include "missions/MissionManager.h"
#include "missions/OfflineRewardManager.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "state/records/Json_Client_SavedTime.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "world/camera/CameraController.h"
#include "world/grid/Converter.h"

namespace {

void PlaySfx(Sound sound) {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(sound);
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// An empty text counts as blank too, since all_of is true on an empty range. The unsigned char
// parameter matters: isspace is undefined for negative char values, which bytes of non-ASCII names
// can be.
bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool Inviting() { return Managers::Tutorial().ContainsKey(TutorialKey::InviteResident); }

// The stamp of the absence the last return measured ("OfflineTime"); empty without one.
std::string AbsenceStamp() {
  auto saved = DataFinder::General().FindSavedTimeBy(OfflineRewardManager::kSaveTimeName, false);
  return saved && saved->EndTime ? *saved->EndTime : std::string();
}

// The absence each plot record last subtracted: a plot initialised again, or resumed twice, within
// one absence subtracts nothing more.
std::vector<std::pair<std::weak_ptr<Json_Client_PlacementFurniture>, std::string>>& AppliedAbsences() {
  // Weak pointers let a record die while it is listed here; TakeAbsence then drops its entry.
  static std::vector<std::pair<std::weak_ptr<Json_Client_PlacementFurniture>, std::string>> applied;
  return applied;
}

// Whether the record still has this absence to subtract; marks it subtracted.
bool TakeAbsence(const std::shared_ptr<Json_Client_PlacementFurniture>& record, const std::string& stamp) {
  // Asking also marks, so call this only when the subtraction will follow. For one record, stamp A
  // returns true, A again returns false, and a later stamp B returns true and replaces A. An empty
  // stamp is compared like any other.
  auto& applied = AppliedAbsences();
  std::erase_if(applied, [](const auto& entry) { return entry.first.expired(); });
  for (auto& [owner, seen] : applied) {
    if (owner.lock() != record) continue;
    if (seen == stamp) return false;
    seen = stamp;
    return true;
  }
  applied.emplace_back(record, stamp);
  return true;
}

CameraController* Camera() { return Managers::Game().Camera.Get(); }

}  // namespace

// The handlers were bound with this object's pointer, so they are removed before the base class
// tears it down.
void Furniture_ResidentArea::OnDestroy() {
  UnbindTimeSaveHandler();
  Furniture::OnDestroy();
}

std::string Furniture_ResidentArea::ResidentName() const { return ClientData ? ClientData->ResidentName : std::string(); }

bool Furniture_ResidentArea::_inConstruction() const {
  const engine::GameObject* site = _construction.Get();
  return site && site->activeSelf();
}

void Furniture_ResidentArea::Save() const { Managers::Data().Save(StorableDataType::PlacementFurniture, false); }

// ---- Set-up

void Furniture_ResidentArea::Init(std::shared_ptr<Json_Client_PlacementFurniture> record) {
  Furniture::Init(std::move(record));
  UpdateButtonFlip();
  // Clears what an earlier record left behind, since Init can run again on the same plot.
  // Resetting _isEntered lets the house be entered once more.
  _resident.Reset();
  _isEntered = false;
  // Tries to take the resident first, because SpawnResident below works on the link this sets.
  if (ClientData && !Blank(ClientData->ResidentName)) SetResident();
  // A row naming no resident kind shows the empty plot, as a row without a name does.
  if (!HasResident()) {
    SetActiveHouse(false);
    SetActiveGround(true);
    SetActiveConstructionObject(false);
  } else {
    SetActiveGround(false);
    // Zero or less means the building time has run out, so the resident goes straight in without
    // the button or the arrival queue.
    if (ClientData->SavedTime <= 0) {
      SpawnResident();
      SetActiveHouse(true);
      SetActiveConstructionObject(false);
    } else {
      // Passing true subtracts the time away. A plot saved with 500 left and an absence of 200
      // goes on from 300.
      StartCount(true);
      SetActiveHouse(false);
      SetActiveConstructionObject(true);
    }
  }
  if (engine::ui::Text* text = _timerTMP.Get()) Managers::Font().SetupFont(*text);
}

void Furniture_ResidentArea::InitObstacle() { InitObstacleAs("L"); }

// Working from the absolute value makes repeated calls harmless: a scale of 1 becomes -1 when
// flipped and stays -1 on the next call, where a plain negation would turn it back.
void Furniture_ResidentArea::UpdateButtonFlip() {
  const bool flipped = ClientData && ClientData->Flip;
  for (const auto* handle : {&_timerPanel, &_constructionCompleteButton}) {
    engine::GameObject* o = handle->Get();
    if (!o) continue;
    engine::Vector3 scale = o->transform().localScale();
    scale.x = flipped ? -std::fabs(scale.x) : std::fabs(scale.x);
    o->transform().SetLocalScale(scale);
  }
}

void Furniture_ResidentArea::Flip() {
  Furniture::Flip();
  // Comes after the base flip because it reads the Flip flag from the record.
  UpdateButtonFlip();
}

// Gets a resident from the pool by the name in the record, links it to this plot and leaves it
// disabled. Returns null, with the link unchanged, when the name matches no ResidentType or the
// pool gives none, so callers must check or tolerate an empty _resident.
ResidentController* Furniture_ResidentArea::TakeResident() {
  const std::string name = ResidentName();
  const std::optional<ResidentType> type = Murkhollow::Utils::EnumUtility::FindMember<ResidentType>(name);
  if (!type) {
    engine::Debug::LogWarning("Resident area: no resident kind \"" + name + "\"");
    return nullptr;
  }
  ResidentController* resident = Managers::Pool().GetResident(*type);
  if (!resident) return nullptr;
  Link(resident);
  resident->Init(DataFinder::Resident().FindModelResidentBy(name));
  resident->Disable();
  return resident;
}

// Sets both directions of the link. Null clears only this plot's side; the former resident's
// ResidentArea is not touched.
void Furniture_ResidentArea::Link(ResidentController* resident) {
  _resident = resident;
  if (resident) resident->ResidentArea = this;
}

void Furniture_ResidentArea::SetResident() {
  if (!ClientData || Blank(ClientData->ResidentName)) return;
  TakeResident();
}

void Furniture_ResidentArea::SpawnResident() {
  // Until this tutorial line is cleared, residents do not appear on their plots, although the
  // house itself still shows.
  auto line = DataFinder::General().FindClientTutorialCodeNameBy("Tutorial_12_Content_01");
  if (!line || !line->Clear) return;
  ResidentController* resident = _resident.Get();
  if (!resident) return;
  // The plot is initialised before it is moved onto its record's cell: the cell is where it stands.
  const engine::Vector3 at = ClientData ? Murkhollow::Housing::Converter::GridToWorld({ClientData->X, ClientData->Y})
                                        : transform().position();
  // The spawn point lies kSpawnBelow under the plot's point on the y axis.
  resident->Spawn({at.x, at.y - kSpawnBelow});
  resident->Register();
  resident->StartBehaviour();
}

// ---- What shows

void Furniture_ResidentArea::SetActiveHouse(bool enabled) {
  engine::SpriteRenderer* house = _houseRenderer.Get();
  if (!enabled) {
    if (house) house->gameObject()->SetActive(false);
    return;
  }
  // The second part of the name picks the sprite: a name of the form "Resident_07" gives
  // "ResidentHouse_07". Without an underscore the suffix is empty.
  const std::vector<std::string> parts = engine::text::Split(ResidentName(), '_');
  if (house) {
    house->sprite = Managers::Resource().GetSprite(AtlasType::ResidentHouse,
                                                   "ResidentHouse_" + (parts.size() > 1 ? parts[1] : std::string()));
    house->gameObject()->SetActive(true);
  }
  // Showing the house also retires the completion button. The hiding path returns earlier and
  // leaves that button as it is.
  SetActive(_constructionCompleteButton, false);
}

void Furniture_ResidentArea::SetActiveGround(bool enabled) { SetActive(_ground, enabled); }

void Furniture_ResidentArea::SetActiveConstructionObject(bool enabled) { SetActive(_construction, enabled); }

void Furniture_ResidentArea::EnableArrow() {
  // Only an empty plot can be pointed at as a place for a resident.
  if (!HasResident()) SetActive(_arrow, true);
}

void Furniture_ResidentArea::DisableArrow() { SetActive(_arrow, false); }

// ---- Binding a resident

void Furniture_ResidentArea::ResidentConnected(ResidentController* resident) {
  if (!ClientData || !resident) return;
  Link(resident);
  // The name goes into the record before anything below runs, since Check_IAP_Package looks it up
  // there.
  ClientData->ResidentName = resident->Model.CodeName;
  ClientData->SavedTime = kConstructionSeconds;
  UnbindTimeSaveHandler();
  // The invite tutorial skips the wait: the first tick takes 0 to -1, which counts as finished and
  // brings up the completion button.
  if (Inviting()) ClientData->SavedTime = 0;
  // False because building begins now; an absence from before this moment must not shorten it.
  StartCount(false);
  Save();
  Managers::Mission().ReceiveReportAccumulation("Resident_Live", 1);
  Check_IAP_Package();
  if (Inviting()) StartTutorial_InviteComplete();
  SetActiveConstructionObject(true);
  SetActiveGround(false);
  // The choice made in Selected has been used, so the remembered plot is cleared.
  Managers::Resident().SelectedResidentArea.Reset();
}

void Furniture_ResidentArea::ResidentDisconnected() {
  // The resident may already belong to another plot. Its back link is cleared only while it still
  // points here, otherwise the new plot would lose it.
  if (ResidentController* resident = _resident.Get(); resident && resident->ResidentArea.Get() == this)
    resident->ResidentArea.Reset();
  _resident.Reset();
  if (ClientData) ClientData->ResidentName.clear();
  SetActiveHouse(false);
  SetActiveGround(true);
  Save();
}

// Unlike SpawnResident, this puts nobody on the map: the resident only joins the waiting queue. If
// none can be taken, nothing is queued or saved.
void Furniture_ResidentArea::SpawnResidentWithBus() {
  ResidentController* resident = TakeResident();
  if (!resident) return;
  Managers::Resident().WaitingToEnterResidentQueue.emplace_back(resident);
  Managers::Data().Save(StorableDataType::Resident, false);
}

void Furniture_ResidentArea::ConstructionComplete() {
  SpawnResidentWithBus();
  // This also hides the completion button, so it cannot be pressed a second time.
  SetActiveHouse(true);
  SetActiveConstructionObject(false);
  SetActiveGround(false);
  // The guides set up by StartTutorial_InviteComplete are taken down before the tutorial moves to
  // its next step.
  if (Inviting()) {
    TutorialManager& tutorial = Managers::Tutorial();
    tutorial.HideGuideText();
    tutorial.HideTouchGuide(true);
    tutorial.NextTutorial(false);
  }
}

void Furniture_ResidentArea::OnConstructionComplete() {
  PlaySfx(Sound::Effect_Button);
  ConstructionComplete();
}

void Furniture_ResidentArea::OnShowSkipConstructionPopup() {
  if (InOtherPlayersScene() || !Managers::UI().IsMainUIActivated) return;
  PlaySfx(Sound::Effect_Button);
  // The popup arrives through a callback, by which time the plot may be gone; the handle then
  // yields null and the popup is not initialised.
  engine::Handle<Furniture_ResidentArea> self(this);
  Managers::UI().ShowPopupThen<engine::GameObject>("SkipConstructionTime", [self](engine::GameObject& popup) {
    if (Furniture_ResidentArea* me = self.Get()) SendPopupInit(&popup, me);
  });
}

// ---- The countdown

void Furniture_ResidentArea::StartCount(bool isApplyUnix) {
  // While visiting another player nothing is bound, so that player's record is neither counted
  // down nor saved here.
  if (InOtherPlayersScene()) return;
  SetActive(_timerPanel, true);
  BindTimeSaveHandler();
  UpdateTimerText();
  if (isApplyUnix) ApplyUnixTime();
}

void Furniture_ResidentArea::BindTimeSaveHandler() {
  TimeManager& time = Managers::Time();
  // Removing before adding keeps a single binding however often StartCount runs. Two bindings
  // would take 2 off SavedTime per tick.
  time.ePeriodicUpdate.Remove(this, &Furniture_ResidentArea::UpdateTimeData);
  time.ePeriodicUpdate.Add(this, &Furniture_ResidentArea::UpdateTimeData);
  // Once only: one return subtracts its time away once.
  ObserverManager& hub = Managers::Observer();
  hub.eUpdateTimer.Remove(this, &Furniture_ResidentArea::OnResume);
  hub.eUpdateTimer.Add(this, &Furniture_ResidentArea::OnResume);
  _isCounting = true;
}

void Furniture_ResidentArea::UnbindTimeSaveHandler() {
  _isCounting = false;
  // OnDestroy can run at shutdown after the managers are gone, when there is nothing left to
  // unbind from.
  if (!Managers::Instance()) return;
  Managers::Time().ePeriodicUpdate.Remove(this, &Furniture_ResidentArea::UpdateTimeData);
  Managers::Observer().eUpdateTimer.Remove(this, &Furniture_ResidentArea::OnResume);
}

void Furniture_ResidentArea::OnResume() { ApplyUnixTime(); }

// One tick takes one unit off and saves, so progress survives a restart. From 2 the timer text
// moves to 1; from 1 the value reaches 0 and TimeCompleted takes over, which also unbinds this
// handler.
void Furniture_ResidentArea::UpdateTimeData() {
  if (!ClientData) return;
  ClientData->SavedTime -= 1;
  Save();
  if (ClientData->SavedTime <= 0) TimeCompleted();
  else UpdateTimerText();
}

std::string Furniture_ResidentArea::TimerText() const {
  return "<sprite=7>" + TimeManager::ConvertTimeText(static_cast<int64_t>(ClientData ? ClientData->SavedTime : 0));
}

void Furniture_ResidentArea::UpdateTimerText() {
  if (engine::ui::Text* text = _timerTMP.Get()) text->SetText(TimerText());
}

void Furniture_ResidentArea::ApplyUnixTime() {
  if (!ClientData) return;
  // Init and OnResume can both lead here for the same return, and this check lets only the first
  // of them subtract.
  if (!TakeAbsence(ClientData, AbsenceStamp())) return;
  // Fractions are dropped towards zero: 12.9 seconds away counts as 12.
  const auto offset = static_cast<int32_t>(std::trunc(Managers::OfflineReward().ReturnApplyTime.TotalSeconds()));
  const int32_t before = ClientData->SavedTime;
  // The result may go below zero and is left so. With 100 left and 250 away it becomes -150, and
  // the next tick finds it at or under zero and completes the building.
  ClientData->SavedTime -= offset;
  engine::Debug::Log(fmt::format("!!! offset Time : {} / ResidentArea SavedTime : {} / Apply Time : {}", offset, before,
                                 ClientData->SavedTime));
  Save();
}

// Takes a given amount of time off and does not consult the absence list. With 60 left, 90
// completes at once, while exactly 60 leaves 0 and the next tick completes it. A value still at
// zero or above is not saved here.
void Furniture_ResidentArea::ApplyUnixTime(int32_t time) {
  if (!ClientData) return;
  ClientData->SavedTime -= time;
  if (ClientData->SavedTime < 0) TimeCompleted();
}

void Furniture_ResidentArea::TimeCompleted() {
  // An overshoot such as -151 is brought back to 0 before it is saved.
  if (ClientData) ClientData->SavedTime = 0;
  Save();
  SetActive(_timerPanel, false);
  SetActive(_constructionCompleteButton, true);
  // Stops the ticks; the plot now waits for the completion button, and the resident is not taken
  // until it is pressed.
  UnbindTimeSaveHandler();
}

// ---- Taps and housing mode

void Furniture_ResidentArea::Selected() {
  // On a visit an empty plot ignores taps, so no resident can be chosen for someone else's land.
  if (InOtherPlayersScene() && !HasResident()) return;
  TutorialManager& tutorial = Managers::Tutorial();
  // Taps get through when no tutorial runs, or when its touch step is the invitation. The
  // house-touch step below skips housing mode and the resident choice, and other tutorial steps
  // ignore the tap.
  if (!tutorial.IsTutorial || tutorial.ContainsKeyByTouch(TutorialKey::InviteResident)) {
    HousingManager& housing = Managers::Housing();
    // In housing mode a tap picks the plot up as furniture once the tween calls back, and does not
    // open the house or the resident choice.
    if (housing.IsHousing) {
      engine::Handle<Furniture_ResidentArea> self(this);
      SelectedTween([self] {
        if (Furniture_ResidentArea* me = self.Get()) Managers::Housing().SelectFurniture(me, true);
      }, true);
      return;
    }
    PlaySfx(Sound::Effect_Button);
    if (!HasResident()) {
      // Remembers which plot the choice is for; ResidentConnected and Deselected clear it.
      Managers::Resident().SelectedResidentArea = this;
      if (!Managers::UI().IsPopupVisible("SelectResidentArea")) Managers::UI().ShowPopup("SelectResident");
      return;
    }
  } else if (tutorial.ContainsKeyByTouch(TutorialKey::ResidentHouseTouchable)) {
    PlaySfx(Sound::Effect_Button);
  } else {
    return;
  }
  // The house button is held back while the building site is showing.
  if (!_inConstruction())
    if (UI_ResidentHouseBtn* button = Managers::UI().ResidentHouseBtn.Get()) button->EnableButton(this);
}

void Furniture_ResidentArea::Deselected() {
  if (UI_ResidentHouseBtn* button = Managers::UI().ResidentHouseBtn.Get()) button->DisableButton();
  Managers::Resident().SelectedResidentArea.Reset();
}

void Furniture_ResidentArea::EnableControlButton() {
  const SceneManagerEx& scenes = Managers::Scene();
  if (!scenes.IsActiveScene(SceneType::Main) && !scenes.IsActiveScene(SceneType::PlayerHouse)) return;
  UI_FurnitureController* ui = Managers::Housing().ControlUI.Get();
  if (!ui) return;
  // An occupied plot is offered without the revert button, in line with RevertibleCondition.
  ui->SetButton(HasResident() ? FurnitureContollerBtnType::DisableRevertBtn : FurnitureContollerBtnType::ActivateAll);
  ui->SetPosition(GetContolButtonPostion());
  ui->Enable();
}

// More than a query: refusing an occupied plot also opens a popup, so do not call it merely to
// test.
bool Furniture_ResidentArea::RevertibleCondition() {
  if (!HasResident()) return true;
  Managers::UI().ShowPopupWith("AskOpinion", std::string("SetResidentInHouse"));
  return false;
}

void Furniture_ResidentArea::EnableOnly() {
  Furniture::EnableOnly();
  // Paired with the removal in DisableOnly; keep the two in step so the manager lists only enabled
  // plots.
  Managers::Resident().AddResidentArea(this);
}

void Furniture_ResidentArea::DisableOnly() {
  Furniture::DisableOnly();
  SetActive(_timerPanel, false);
  SetActive(_constructionCompleteButton, false);
  // A disabled plot must not go on counting down and saving its record.
  UnbindTimeSaveHandler();
  Managers::Resident().RemoveResidentArea(this);
}

// ---- The house

void Furniture_ResidentArea::Enter() {
  // Repeated taps during the camera move would report the mission and load the scene again. Init
  // resets the flag.
  if (_isEntered) return;
  _isEntered = true;
  // Stored before the load starts, because this plot belongs to the scene being left.
  Managers::Resident().SelectedResidentName = ResidentName();
  const bool visiting = Managers::Scene().IsActiveScene(SceneType::OtherPlayer);
  if (!visiting) Managers::Mission().ReceiveReport("Resident_House_Entry", 1, false);
  // Captures visiting by value, since the camera may call it after Enter has returned.
  const auto load = [visiting] {
    Managers::UI().PlayTransitionWithSceneLoad(TransitionType::ShrinkingCircle,
                                               visiting ? SceneType::OtherResidentHouse : SceneType::ResidentHouse,
                                               InkSprite::Pattern_14, nullptr, nullptr);
  };
  CameraController* camera = Camera();
  // Without a camera there is no move to wait for, so the scene loads directly.
  if (!camera) {
    load();
    return;
  }
  camera->Focus(transform().position(), 0.3f, camera->CurrentOrthographicSize(), load);
}

void Furniture_ResidentArea::Check_IAP_Package() {
  const std::string name = ResidentName();
  // An empty name would be found in every CodeName and so match the first package in the list.
  if (name.empty()) return;
  const auto& packages = Managers::Data().Model_ShopPackageList;
  // Matches by substring and takes the first hit, so list order decides when several packages
  // contain the name.
  const auto found = std::find_if(packages.begin(), packages.end(),
                                  [&name](const auto& row) { return row.CodeName.find(name) != std::string::npos; });
  if (found == packages.end()) return;
  auto record = DataFinder::Shop().FindClientShopPackageBy(found->Index);
  if (!record) return;
  // Outside the tutorial the offer opens only for a record with State 0 and Buy above 0. During it
  // no popup interrupts: State 0 is set to 1 and saved, which also keeps this method from offering
  // that package later while the state stays so.
  if (!Managers::Tutorial().IsTutorial) {
    if (record->State != 0 || record->Buy <= 0) return;
    const int32_t index = found->Index;
    Managers::UI().ShowPopupWith("IAPOpen", index, std::function<void()>());
  } else if (record->State == 0) {
    record->State = 1;
    Managers::Data().Save(StorableDataType::ShopPackage, false);
  }
}

void Furniture_ResidentArea::StartTutorial_InviteComplete() {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.HideGuideText();
  tutorial.HideTouchGuide(true);
  // The camera move can outlast the plot, so the guide checks the handle before it uses any
  // member.
  engine::Handle<Furniture_ResidentArea> self(this);
  const auto guide = [self] {
    Furniture_ResidentArea* me = self.Get();
    if (!me) return;
    Managers::UI().HideCameraUI();
    // This is the button TimeCompleted shows; with the waiting time set to zero it appears on the
    // first tick.
    engine::GameObject* target = me->_constructionCompleteButton.Get();
    TutorialManager& t = Managers::Tutorial();
    t.ShowTouchGuide(target, 1, 1, 0, 0, "", false, true, true, TouchGuideDir::Right);
    t.ShowGuideTextWithTarget(target, 213, 200, 200);
  };
  // The guide is handed to the camera move as its callback, or runs at once when there is no
  // camera, so the tutorial does not stall.
  if (CameraController* camera = Camera()) camera->Focus(transform().position(), 0.75f, 12, guide);
  else guide();
}
