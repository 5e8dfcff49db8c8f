/*
 * Runs the campfire as a state machine whose state lives in the saved record. CheckState is the
 * hub: it clears the looks, the time handlers and the updater entry, then sets up whatever the
 * record says. While burning, CustomUpdate counts _savedTime down, the periodic update stamps it
 * into the saved timer, and ApplyUnixTime rebuilds it from there less the time away. Code that
 * changes the state writes the record first and then calls CheckState.
 */
#include "housing/campfire/NPC_Campfire.h"

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/SceneManagerEx.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/StandInPopup.h"
#include "core/rewards/CurrencyIndex.h"
#include "core/utils/Random.h"
#include "core/widgets/ChewyTweener.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/math/BigNumber.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "restaurant/CookwareManager.h"
#include "server/IAPManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Campfire.h"
#include "state/records/Json_Client_SavedTime.h"
#include "world/CharacterManager.h"
#include "world/characters/SpineController.h"

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* g = object.Get()) g->SetActive(shown);
}

// Asked afresh on each use, so the burn time and the looks follow the flag as it stands at that
// moment.
bool HasPackage() { return Managers::IAP().Apply_FurnitureBreak; }

}  // namespace

void NPC_Campfire::Awake() {
  Managers::Character().Campfire = this;
  NPC::Awake();
}

void NPC_Campfire::Start() {
  // In a visited town the keeper only poses as idle: CheckState is skipped, so no timer is bound
  // and the campfire record is not read.
  if (InVisitedTown()) {
    HideAll();
    SetShown(_empty, true);
    ShowLook("Idle", _campfireIdle.Get());
    return;
  }
  CheckState();
}

void NPC_Campfire::OnDisable() {
  // The managers may already be gone at shutdown, so they are checked before handlers are removed.
  if (!Managers::Instance()) return;
  Managers::Observer().eUpdateTimer.Remove(this);
  if (_inUpdater) Managers::Updater().RemoveCustomUpdate(this);
  // Cleared so that OnDestroy does not remove the updater entry a second time.
  _inUpdater = false;
}

void NPC_Campfire::OnDestroy() {
  if (_selectSeq) _selectSeq->Kill();
  _selectSeq.reset();
  if (Managers::Instance()) {
    Managers::Time().ePeriodicUpdate.Remove(this);
    Managers::Observer().eUpdateTimer.Remove(this);
    if (_inUpdater) Managers::Updater().RemoveCustomUpdate(this);
    // The registry entry is cleared only while it still points here; a keeper that registered
    // later keeps its place.
    if (Managers::Character().Campfire.Get() == this) Managers::Character().Campfire.Reset();
  }
  NPC::OnDestroy();
}

int32_t NPC_Campfire::BurnTimePerFurniture() { return HasPackage() ? kPackageBurnTime : kBurnTime; }

Json_Client_SavedTime* NPC_Campfire::Timer() { return DataFinder::General().FindSavedTimeBy(kSaveTimeName, true).get(); }

std::string NPC_Campfire::TimerText() const { return TimeManager::ConvertTimeText(static_cast<int64_t>(CurTime())); }

void NPC_Campfire::HideAll() {
  // The spine object is not in this list, because CheckState switches it by the package alone.
  for (const auto* object : {&_speech, &_empty, &_finish, &_Timer, &_campfireIdle, &_campfireRunning, &_campfireComplete})
    SetShown(*object, false);
  if (ChewyTweener* bounce = _chewyTweener.Get()) bounce->Stop();
}

void NPC_Campfire::ShowLook(const char* animation, engine::GameObject* still) {
  SpineController* spine = _campfireSpine.Get();
  // With the package the spine plays the look and the still object stays hidden; without the
  // package or without a spine, the still object is shown.
  if (HasPackage() && spine) {
    spine->PlayAnimationByName(animation, true);
    return;
  }
  if (still) still->SetActive(true);
}

void NPC_Campfire::CheckState() {
  if (engine::ui::Text* text = _TimerTMP.Get()) Managers::Font().SetupFont(*text);
  Json_Client_Campfire* record = Managers::Data().CampfireData();
  // A missing record reads as 0, which is Empty; an unknown number falls to the default case and
  // also looks empty.
  _campfireState = static_cast<CampfireState>(record ? record->State : 0);
  // A choice is over once the state is read again: the next one previews from nothing.
  _selectedCount = 0;
  if (SpineController* spine = _campfireSpine.Get()) spine->gameObject()->SetActive(HasPackage());
  HideAll();
  // A bound keeper stamps its running time here, before the Fire case reads the saved timer back,
  // so the reload starts from the current seconds.
  UnbindTimeSaveHandler();
  if (_inUpdater) Managers::Updater().RemoveCustomUpdate(this);
  _inUpdater = false;
  switch (_campfireState) {
    case CampfireState::Finish:
      SetShown(_speech, true);
      SetShown(_finish, true);
      if (ChewyTweener* bounce = _chewyTweener.Get()) bounce->Play();
      ShowLook("Complete", _campfireComplete.Get());
      break;
    case CampfireState::Fire:
      SetShown(_Timer, true);
      ApplyUnixTime(0);
      ShowLook("Burning", _campfireRunning.Get());
      break;
    case CampfireState::Empty:
    default:
      SetShown(_speech, true);
      SetShown(_empty, true);
      ShowLook("Idle", _campfireIdle.Get());
      break;
  }
}

// ---- the saved timer

void NPC_Campfire::UpdateTimeData() { Managers::Time().UpdateNowTime(kSaveTimeName, static_cast<float>(CurTime())); }

void NPC_Campfire::SkipSavedTime(int seconds) {
  NPC_Campfire* keeper = Managers::Character().Campfire.Get();
  Json_Client_SavedTime* timer = Timer();
  // With 1200 seconds left, a skip of 300 leaves the keeper at 900, and the saved timer is either
  // stamped with that or lowered by the same 300. A result of zero or less is not handled here:
  // the next CustomUpdate of a burning fire ends it.
  if (keeper && keeper->IsTimeBound()) {
    keeper->SkipTime(seconds);
    if (!Managers::Data().IsDataLoading) {
      keeper->UpdateTimeData();
      return;
    }
  }
  // The keeper's time came from these seconds and their stamp: both lose the same.
  if (timer) timer->SavedTime -= seconds;
}

void NPC_Campfire::BindTimeSaveHandler() {
  // ApplyUnixTime has just taken off the time away, so the seconds and their stamp are renewed
  // together; otherwise the same absence would be taken off again at the next resume.
  UpdateTimeData();
  auto& tick = Managers::Time().ePeriodicUpdate;
  // Removing first keeps one subscription per event, however often the keeper is bound.
  tick.Remove(this);
  tick.Add(this, [this] { UpdateTimeData(); });
  auto& resume = Managers::Observer().eUpdateTimer;
  resume.Remove(this);
  resume.Add(this, [this] { ApplyUnixTime(); });
  _timeBound = true;
}

void NPC_Campfire::UnbindTimeSaveHandler() {
  // Only a bound keeper writes: before the timer is loaded _savedTime is still 0 and would
  // overwrite the saved seconds.
  if (_timeBound) UpdateTimeData();
  Managers::Time().ePeriodicUpdate.Remove(this);
  Managers::Observer().eUpdateTimer.Remove(this);
  _timeBound = false;
}

void NPC_Campfire::ApplyUnixTime() {
  Json_Client_SavedTime* timer = Timer();
  if (!timer) return;
  const int32_t away = TimeManager::LoadUnixTime(timer->EndTime.value_or(""));
  // 1800 saved seconds and 600 away leave 1200. After 2000 away the result is -200, which the next
  // CustomUpdate turns into a finished fire.
  _savedTime = static_cast<float>(static_cast<int64_t>(timer->SavedTime) - away);
}

// The argument is ignored. This overload starts the countdown, while the one without arguments
// only recalculates the time and also serves the resume event.
void NPC_Campfire::ApplyUnixTime(int /*time*/) {
  ApplyUnixTime();
  BindTimeSaveHandler();
  if (!_inUpdater) Managers::Updater().RegisterCustomUpdate(this);
  _inUpdater = true;
}

void NPC_Campfire::CustomUpdate() {
  if (_campfireState != CampfireState::Fire) return;
  _savedTime -= engine::Time::deltaTime();
  if (_savedTime <= 0) {
    FinishCampfire();
    // FinishCampfire has already taken the keeper out of the updater and hidden the timer, so
    // there is no text left to set.
    return;
  }
  if (engine::ui::Text* text = _TimerTMP.Get()) text->SetText(TimerText());
}

void NPC_Campfire::FinishCampfire() {
  // The record is changed first because CheckState takes the state from it, not from
  // _campfireState.
  if (Json_Client_Campfire* record = Managers::Data().CampfireData()) record->State = static_cast<int32_t>(CampfireState::Finish);
  CheckState();
}

// ---- taps

void NPC_Campfire::Selected() {
  if (InVisitedTown() || !_isTouchable) return;
  ButtonSound();
  if (_selectSeq) _selectSeq->Kill();
  // Further taps are ignored until the 0.2 s punch ends and the callback allows them again.
  _isTouchable = false;
  engine::Handle<NPC_Campfire> self(this);
  _selectSeq = engine::tween::MakeSequence();
  _selectSeq->Append(engine::tween::PunchScale(transform(), {0.2f, -0.3f, 0}, 0.2f, 8, 0.5f));
  _selectSeq->AppendCallback([self] {
    if (NPC_Campfire* keeper = self.Get()) {
      // The state is read now, not at the tap, so a fire that burns out during the punch opens the
      // rewards instead of the skip popup.
      keeper->ShowPopup();
      keeper->_isTouchable = true;
    }
  });
  _selectSeq->SetTarget(this);
}

void NPC_Campfire::ShowPopup() {
  switch (_campfireState) {
    case CampfireState::Finish: InitDraw(); break;
    case CampfireState::Fire: Managers::UI().ShowPopup("CampfireSkipTime"); break;
    case CampfireState::Empty:
    default: Managers::UI().ShowPopup("Campfire"); break;
  }
}

void NPC_Campfire::ShowPreview(int count) {
  if (count <= 0) {
    SetShown(_speech, true);
    SetShown(_Timer, false);
    return;
  }
  SetShown(_speech, false);
  SetShown(_Timer, true);
  if (engine::ui::Text* text = _TimerTMP.Get())
    text->SetText(TimeManager::ConvertTimeText(static_cast<int64_t>(count) * BurnTimePerFurniture()));
}

void NPC_Campfire::SelectedFurniture(int count) {
  // The argument is a change, not a total: 2 followed by -1 leaves 1, and a total of 0 or less
  // brings the speech bubble back.
  _selectedCount += count;
  ShowPreview(_selectedCount);
}

void NPC_Campfire::CancelFurniture() {
  _selectedCount = 0;
  SetShown(_Timer, false);
  SetShown(_speech, true);
}

// ---- rewards

std::vector<std::pair<int32_t, std::string>> NPC_Campfire::Candidates() {
  std::vector<std::pair<int32_t, std::string>> list;
  for (const auto& row : Managers::Data().Model_PlayerInventoryList) {
    if (!row || row->Index >= 500) continue;
    const CurrencyIndex currency = rewards::CurrencyOf(row->Index);
    if (currency == CurrencyIndex::Diamond || currency == CurrencyIndex::FishCoin || currency == CurrencyIndex::Chur ||
        currency == CurrencyIndex::CoffeeBeans || currency == CurrencyIndex::CatJelly)
      continue;
    list.emplace_back(row->Index, row->CodeName);
  }
  return list;
}

std::optional<RewardData> NPC_Campfire::DrawItem() {
  auto candidates = Candidates();
  if (candidates.empty()) return std::nullopt;
  // Shuffling and taking the front picks one candidate at random. The list is built anew for each
  // draw, so the same item can come up more than once.
  Murkhollow::Utils::Random::Shuffle(candidates);
  const auto& [index, name] = candidates.front();
  engine::BigNumber amount(int64_t{0});
  const auto has = [&](std::string_view part) { return name.find(part) != std::string::npos; };
  // The name decides the amount by the first part that matches, so the order of these tests
  // matters. For coins, earnings of 200 a minute and a multiplier of 30 give 6000; with no
  // earnings the draw yields nothing.
  if (has("Coin")) {
    const int multiplier = kCoinMultipliers[engine::Random::Range(0, static_cast<int>(std::size(kCoinMultipliers)))];
    amount = Managers::Cookware().GetCookwarePricePerMin() * engine::BigNumber(multiplier);
    if (amount <= 0) return std::nullopt;
  } else if (has("GoldScoop") || has("Gift")) {
    amount = engine::BigNumber(1);
  } else if (has("Catnip") || has("Chur")) {
    // The upper bound is exclusive, as the array index above relies on, so this gives 1 or 2, and
    // recipes give 1 to 3.
    amount = engine::BigNumber(static_cast<int64_t>(engine::Random::Range(1, 3)));
  } else if (has("Recipe")) {
    amount = engine::BigNumber(static_cast<int64_t>(engine::Random::Range(1, 4)));
  }
  return RewardData{"Currency", engine::text::FormatInt(index), amount.ToString()};
}

void NPC_Campfire::InitDraw() {
  _drawList.clear();
  const Json_Client_Campfire* record = Managers::Data().CampfireData();
  const int count = record ? record->Count : 0;
  // Draws that yield nothing are left out, so the list can be shorter than the burnt count.
  for (int i = 0; i < count; ++i)
    if (auto reward = DrawItem()) _drawList.push_back(*reward);
  engine::Handle<NPC_Campfire> self(this);
  // Rewards are granted only once the popup is there, from the same list it shows. If the keeper
  // is gone by then, nothing is granted and the record stays as it was.
  Managers::UI().ShowPopupThen<engine::GameObject>("MailReward", [self](engine::GameObject& popup) {
    NPC_Campfire* keeper = self.Get();
    if (!keeper) return;
    SendPopupInit(&popup, keeper->_drawList);
    keeper->GetRewards();
  });
}

void NPC_Campfire::GetRewards() {
  GameManager& game = Managers::Game();
  for (const RewardData& reward : _drawList) {
    if (reward.currency == CurrencyIndex::Coin) {
      // Coin amounts are parsed as big numbers, since earnings can outgrow an integer; the other
      // rewards are small counts. An unreadable amount counts as 0, and an unreadable item index
      // skips the reward.
      const auto value = engine::BigNumber::Parse(reward.rewardValue);
      game.GainMoney(MoneyType::Coin, value.value_or(engine::BigNumber(0)), "Reward_Campfire", nullptr, false);
      continue;
    }
    const auto index = engine::text::ParseInt32(reward.rewardId);
    const auto value = engine::text::ParseInt(reward.rewardValue);
    if (!index) continue;
    game.GainPlayerItem(*index, "Reward_Campfire",
                        engine::BigNumber(static_cast<int64_t>(value.value_or(0))));
  }
  ObserverManager::Raise(Managers::Observer().eFurnitureBreak);
  // Emptied and saved after the grants, and before CheckState, which would otherwise read Finish
  // again and keep offering the reward.
  if (Json_Client_Campfire* record = Managers::Data().CampfireData()) record->State = static_cast<int32_t>(CampfireState::Empty);
  Managers::Data().Save(StorableDataType::Campfire, false);
  CheckState();
}
