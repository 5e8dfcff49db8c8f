/*
 * Runs the clearing of one town land, from its timer to its completion. MarkClearing zeroes the
 * saved timer and flags the land; Init then binds a TimeKeeper to that timer and shows the running
 * or the finished state by the time left. The keeper's events refresh the label and switch to the
 * finished state, and Completed turns the land into a purchased one and shuts the display down.
 * The land is the grid's SelectedArea, which must be set before a state is shown and is cleared on
 * completion.
 */
#include "housing/expansion/PlacementAreaUpdater.h"

#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/TimeKeeper.h"
#include "core/TimeManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/LibraryDataHandler.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "server/ServerManager.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "state/records/Json_Client_PlacementArea.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"
#include "world/grid/FloorArea.h"
#include "world/grid/GridManager.h"

namespace {

// The buttons float 8 units above the land's position.
constexpr engine::Vector3 kButtonOffset{0, 8, 0};
constexpr float kStarBurstSize = 5;
constexpr int kStarBurstSort = 99;
// Town lands are the placement areas numbered above this.
constexpr int32_t kLastRoomSpace = 11;

void SetActive(const engine::Handle<engine::GameObject>& go, bool active) {
  if (engine::GameObject* o = go.Get()) o->SetActive(active);
}

void MoveTo(const engine::Handle<engine::GameObject>& go, engine::Vector3 position) {
  if (engine::GameObject* o = go.Get()) o->transform().SetPosition(position);
}

}  // namespace

// Registers with the grid, where PayAdvertSkip looks for a live updater.
void PlacementAreaUpdater::Awake() { Managers::Grid().AreaUpdater = this; }

void PlacementAreaUpdater::OnDestroy() {
  if (TimeKeeper* keeper = _timeKeeper.Get()) {
    // The callbacks capture this object, so they must not outlive it.
    keeper->eElapsed.Remove(this);
    keeper->eTimeCompleted.Remove(this);
  }
}

int32_t PlacementAreaUpdater::ClearingTime() {
  if (Managers::Tutorial().IsTutorial) return 0;
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // The time grows with the lands already bought: a count of 3 gives three times
  // kSecondsPerExpansion. The tutorial, a count of 0 and a missing player record give 0, which
  // finishes the clearing at once.
  return player ? player->MainExpansionCount * kSecondsPerExpansion : 0;
}

void PlacementAreaUpdater::MarkClearing(FloorArea& land) {
  // Works on the saved record and not on a keeper, so a clearing can be marked before one is
  // bound. An old SavedTime or EndTime would otherwise count towards the new clearing.
  if (auto timer = DataFinder::General().FindSavedTimeBy(kTimerName, true)) {
    timer->SavedTime = 0;
    timer->EndTime.reset();
    Managers::Time().UpdateNowTime(kTimerName, 0);
    Managers::Data().Save(StorableDataType::SavedTime, false);
  }
  land.SetIsRunning(true);
}

TimeKeeper* PlacementAreaUpdater::Keeper() {
  // Reuses a keeper already on the object and adds one only if there is none.
  if (!_timeKeeper) {
    TimeKeeper* keeper = gameObject()->GetComponent<TimeKeeper>();
    if (!keeper) keeper = gameObject()->AddComponent<TimeKeeper>();
    _timeKeeper = keeper;
  }
  return _timeKeeper.Get();
}

void PlacementAreaUpdater::Hook(TimeKeeper& keeper) {
  // Removing first makes repeated calls harmless: Init(true) hooks twice, and without this each
  // event would run its handler twice.
  keeper.eElapsed.Remove(this);
  keeper.eTimeCompleted.Remove(this);
  keeper.eElapsed.Add(this, [this] { WriteTime(); });
  keeper.eTimeCompleted.Add(this, [this] {
    SetComplatable();
    State = PlacementAreaState::Complatable;
  });
}

void PlacementAreaUpdater::Init(bool reset) {
  // With reset the time starts over before the common path below; without it the saved progress is
  // kept, as when a clearing is resumed.
  if (reset) {
    TimeKeeper& keeper = *Keeper();
    keeper.Init(kTimerName, ClearingTime());
    Hook(keeper);
    keeper.ResetTime();
  }
  SetTimeKeeper();
  if (engine::ui::Text* text = _timeTMP.Get()) Managers::Font().SetupFont(*text);
}

void PlacementAreaUpdater::SetTimeKeeper() {
  TimeKeeper& keeper = *Keeper();
  keeper.Init(kTimerName, ClearingTime());
  // Hooked before Bind and ApplyUnixTime, so that an event raised by either would find its
  // handler.
  Hook(keeper);
  keeper.Bind();
  keeper.ApplyUnixTime();
  // The time away may have used up the rest, so the state is chosen only after ApplyUnixTime.
  if (keeper.RemainingTime() <= 0) {
    SetComplatable();
    State = PlacementAreaState::Complatable;
  } else {
    SetRunning();
    State = PlacementAreaState::Running;
  }
}

int32_t PlacementAreaUpdater::RemainingTime() const {
  const TimeKeeper* keeper = _timeKeeper.Get();
  // Without a keeper this gives 0, the same as a finished timer.
  return keeper ? keeper->RemainingTime() : 0;
}

void PlacementAreaUpdater::ChangeState(PlacementAreaState state) {
  switch (state) {
    case PlacementAreaState::Disabled:
      SetDisabled();
      break;
    case PlacementAreaState::Running:
      SetRunning();
      break;
    case PlacementAreaState::Complatable:
      SetComplatable();
      break;
  }
  // Set after the display has changed, and also when there was no land to show.
  State = state;
}

void PlacementAreaUpdater::GainAdvertisingReward() {
  if (TimeKeeper* keeper = _timeKeeper.Get()) keeper->ReduceTime(kAdvertSkipSeconds);
  // Refreshes the label at once instead of waiting for the next elapsed event.
  WriteTime();
}

void PlacementAreaUpdater::PayAdvertSkip(const owed_grants::Grant& grant, engine::GameObject*, bool) {
  DataManager& data = Managers::Data();
  // One advert is used up whether the skip reaches a live timer or the saved one.
  if (Json_Client_Player* player = data.PlayerData()) player->ExpandADCount -= 1;
  auto* updater = dynamic_cast<PlacementAreaUpdater*>(Managers::Grid().AreaUpdater.Get());
  // A keeper counts only when it is bound to its data; otherwise the skip has to go into the saved
  // record.
  if (TimeKeeper* keeper = updater ? updater->_timeKeeper.Get() : nullptr; keeper && keeper->Data()) {
    updater->GainAdvertisingReward();
  } else if (auto timer = DataFinder::General().FindSavedTimeBy(kTimerName, true)) {
    // The seconds counted as of the timer's stamp: the start's catch-up adds the time since.
    timer->SavedTime += engine::text::ParseInt32(grant.amount.ToString()).value_or(0);
  }
  data.Save(StorableDataType::Player, false);
  data.Save(StorableDataType::SavedTime, false);
}

void PlacementAreaUpdater::WriteTime() {
  if (engine::ui::Text* text = _timeTMP.Get()) text->SetText(TimeManager::ConvertTimeText(RemainingTime()));
}

void PlacementAreaUpdater::PlayAnimation(const char* name) {
  engine::SkeletonRenderer* woodman = _woodman.Get();
  if (!woodman) return;
  woodman->Initialize(false, true);
  // Loops until another animation replaces it.
  woodman->state().SetAnimation(0, name, true);
}

// The advert and completion buttons exclude each other: one belongs to a running clearing, the
// other to a finished one.
void PlacementAreaUpdater::ShowButtons(bool advert) {
  SetActive(_panel, true);
  SetActive(_adsBtn, advert);
  SetActive(_complatableBtn, !advert);
}

void PlacementAreaUpdater::SetRunning() {
  // Comes before the land check, so the encyclopedia entry is made even when no land is selected.
  AddToEncyc();
  FloorArea* land = Managers::Grid().SelectedArea.Get();
  if (!land) {
    engine::Debug::LogWarning("PlacementAreaUpdater: no land is being cleared");
    return;
  }
  // Called in the finished state too, since a clearing that ended while the player was away never
  // passes through here.
  land->StartFelling();
  const engine::Vector3 at = land->transform().position();
  transform().SetPosition(at);
  MoveTo(_adsBtn, at + kButtonOffset);
  ShowButtons(true);
  PlayAnimation("Chop_1");
  SetActive(_musicalEffect, true);
  SetActive(_sleepingEffect, false);
  WriteTime();
}

void PlacementAreaUpdater::SetComplatable() {
  FloorArea* land = Managers::Grid().SelectedArea.Get();
  if (!land) {
    engine::Debug::LogWarning("PlacementAreaUpdater: no land is being cleared");
    return;
  }
  land->StartFelling();
  transform().SetPosition(land->transform().position());
  // Reads the position after the move above, so the button sits over the land and not over the
  // updater's old place.
  MoveTo(_complatableBtn, transform().position() + kButtonOffset);
  ShowButtons(false);
  PlayAnimation("Sleep");
  SetActive(_musicalEffect, false);
  SetActive(_sleepingEffect, true);
}

void PlacementAreaUpdater::SetDisabled() {
  SetActive(_panel, false);
  SetActive(_adsBtn, false);
  SetActive(_complatableBtn, false);
  // Only a bound keeper is reset, and the reset comes first because Unbind lets the timer go.
  if (TimeKeeper* keeper = _timeKeeper.Get(); keeper && keeper->Data()) {
    keeper->ResetTime();
    keeper->Unbind();
  }
}

void PlacementAreaUpdater::AddToEncyc() {
  auto record = DataFinder::Library().FindClientFriendBy(kFriendName);
  if (!record) return;
  // Set to 1, not added to, so repeated clearings leave the count at 1.
  record->CurrentCount = 1;
  Managers::Data().Save(StorableDataType::Collect_Friend, false);
}

void PlacementAreaUpdater::Completed() {
  GridManager& grid = Managers::Grid();
  FloorArea* land = grid.SelectedArea.Get();
  if (!land) {
    engine::Debug::LogWarning("PlacementAreaUpdater: no land to complete");
    return;
  }
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Tada);
  Managers::Effect().PlayEffect(transform().position().xy(), EffectType::StarBurst, kStarBurstSize, 1, kStarBurstSort);

  land->SetIsRunning(false);
  land->SetIsPurchased(true);
  land->Completed();
  // Clearing the selection makes a second tap stop at the check above, so a land is not completed
  // twice.
  grid.SelectedArea.Reset();

  DataManager& data = Managers::Data();
  int32_t bought = 0;
  // Counts afresh from the records instead of adding one, so a wrong count corrects itself.
  // Purchased areas 5, 11, 12 and 13 give 2, because only numbers above 11 are town lands. The
  // result sets the length of the next clearing.
  for (const auto& record : data.Client_PlacementAreaList)
    if (record && record->Purchased && record->PlaceSpaceNum > kLastRoomSpace) ++bought;
  Json_Client_Player* player = data.PlayerData();
  if (player) player->MainExpansionCount = bought;

  TutorialManager& tutorial = Managers::Tutorial();
  // Moves the tutorial on only when the player is at its expansion step; later expansions skip
  // this.
  if (tutorial.ContainsKey(TutorialKey::GroundExpand)) {
    tutorial.DeleteKey(TutorialKey::GroundExpand);
    tutorial.HideGuideText();
    tutorial.HideTouchGuide(true);
    tutorial.NextTutorial(false);
  }
  data.Save(StorableDataType::Player, false);
  Managers::Mission().ReceiveReportAccumulation("Expansion", 1, false);
  ObserverManager::Raise(Managers::Observer().eMainSceneExpanded);
  // Hides the buttons and releases the timer, leaving the updater ready for another land.
  SetDisabled();
  State = PlacementAreaState::Disabled;
  // Last, so that the comparison sees the purchase, the new count and the mission progress.
  if (ServerManager* server = Managers::Server()) server->CompareSave(false);
}

engine::Transform* PlacementAreaUpdater::ADBtn() const {
  engine::GameObject* button = _adsBtn.Get();
  // Null when the button is gone, so callers must check.
  return button ? &button->transform() : nullptr;
}

engine::Transform* PlacementAreaUpdater::ComplatableBtn() const {
  engine::GameObject* button = _complatableBtn.Get();
  return button ? &button->transform() : nullptr;
}
