/*
 * Runs a trouble-maker from set-up through its stops to its defeat. Each stop works the same way:
 * a timed routine starts, the guests nearby frown at once, and when the time is up the routine
 * hands control back to the tour. _troubleCoroutine is the sign that a stop is under way, and a
 * new stop, a defeat or the object's deactivation clears it. Taps and police blows meet in Hit,
 * and the last hit point leads to Dead, which pays out and cleans up before Disable.
 */
#include "restaurant/guests/EnemyController.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/hud/UI_Pass.h"
#include "core/popups/StandInPopup.h"
#include "core/utils/Random.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ShopDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "housing/furniture/Rides.h"
#include "housing/furniture/Seat.h"
#include "housing/furniture/SeatGroup.h"
#include "merge/MergeEventManager.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "missions/logs/TutoEnemyLog.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/PurchaserManager.h"
#include "restaurant/guests/EnemyHPBar.h"
#include "restaurant/guests/EnemyTimer.h"
#include "restaurant/guests/PoliceController.h"
#include "restaurant/payment/MoneyTextUI.h"
#include "restaurant/paths/PathFinder.h"
#include "server/EventLogic.h"
#include "server/ServerTime.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "world/CharacterManager.h"
#include "world/characters/Movement.h"
#include "world/characters/SpineController.h"

namespace {

constexpr const char* kCause = "Enemy_Dead";
constexpr const char* kRecipePieces[] = {"RecipePiece_01", "RecipePiece_02", "RecipePiece_03"};

// Every present guest nearer than distance to at in the ground plane.
template <class F>
void ForGuestsNear(engine::Vector3 at, float distance, F f) {
  // Walks a copy of the list, so a callback that adds or removes guests cannot invalidate the
  // loop.
  const auto guests = Managers::Purchaser().PurchaserList;
  for (const auto& h : guests) {
    PurchaserController* guest = h.Get();
    if (!guest) continue;
    const engine::Vector3 p = guest->transform().position();
    const float dx = p.x - at.x;
    const float dy = p.y - at.y;
    // Squares are compared to spare a square root. The limit itself is outside: at distance 10, a
    // guest 6 across and 8 up gives 100 < 100 and is left alone.
    if (dx * dx + dy * dy < distance * distance) f(*guest);
  }
}

}  // namespace

EnemyController::~EnemyController() = default;

void EnemyController::Init() {
  GuestType = ::GuestType::Enemy;
  // An empty skeleton name leaves CharacterName as it was. This has to come before the skin choice
  // below, which depends on that name.
  if (const SpineController* spine = Skeleton(); spine && !spine->CharacterName().empty())
    CharacterName = spine->CharacterName();
  if (!_pathFinder && gameObject()) _pathFinder = gameObject()->GetComponent<PathFinder>();
  if (PathFinder* finder = _pathFinder.Get()) finder->Init();
  _curHp = _maxHp;
  _enemyHPBar = Managers::Pool().GetEnemyHPBar();
  if (EnemyHPBar* bar = _enemyHPBar.Get()) {
    // Binding the bar at once gives it a target; a bar without one counts as free for the pool.
    bar->Init(this);
    bar->UpdateHP(_curHp, _maxHp);
  }
  // Enemy_001 gets no skin name here, and with an empty one Enable skips the skin and GainReward
  // skips the event tokens.
  if (CharacterName == "Enemy_001") return;
  // The choice is made once per trip and is also the record that GainReward reads later.
  _curSkinName = CheckEvent(kXmasEvent) ? "Skin_02" : "Skin_01";
  if (SpineController* spine = Skeleton()) spine->SetSkin(_curSkinName);
}

void EnemyController::Register() { Managers::Character().CurrentEnemy = this; }

void EnemyController::Deregister() {
  CharacterManager& characters = Managers::Character();
  // Clears the slot only while it still holds this guest, so a late call cannot drop a successor.
  if (characters.CurrentEnemy == this) characters.CurrentEnemy = nullptr;
}

void EnemyController::Spawn(engine::Vector2 pos) {
  StandAt(pos);
  Enable();
}

void EnemyController::Enable() {
  if (EnemyHPBar* bar = _enemyHPBar.Get()) bar->Enable();
  gameObject()->SetActive(true);
  // A pooled skeleton that had not woken at Init takes the skin now.
  if (SpineController* spine = Skeleton(); spine && !_curSkinName.empty()) spine->SetSkin(_curSkinName);
  TutoEnemyLog::OnEnemyArrived();
}

void EnemyController::Enter() { GoToNextPath(); }

void EnemyController::GoToNextPath() {
  PurchaserController::GoToNextPath();
  // Each step of the tour renews the chase, so an officer who arrived after this guest still
  // learns of it at the next waypoint.
  if (PoliceController* police = Managers::Character().CurrentPolice.Get()) police->SpotEnemy(this);
}

void EnemyController::Exit() {
  if (PathFinder* finder = _pathFinder.Get()) finder->Init();
  GoToNextPath();
}

void EnemyController::StopBehaviour() { StopWalking(); }

void EnemyController::Disable() {
  if (EnemyHPBar* bar = _enemyHPBar.Get()) bar->Disable();
  PurchaserController::Disable();
}

void EnemyController::OnDisable() {
  StopTrouble();
}

// The handle is emptied as well as stopped because IsTroubling and CauseTrouble take a set handle
// to mean a stop in progress.
void EnemyController::StopTrouble() {
  StopRoutine(_troubleCoroutine);
  _troubleCoroutine = {};
}

void EnemyController::StartEating() {
  SetCharacterState(CharacterState::Eating);
  Look(true);
  StopTrouble();
  // The routine has to start before CauseTrouble, which returns at once when the handle is empty.
  _troubleCoroutine = StartRoutine(TroubleRoutine(kStationSeconds, false));
  CauseTrouble();
}

engine::Routine EnemyController::TroubleRoutine(float seconds, bool atRide) {
  float elapsed = 0;
  // Adds up frame times, so a stop ends on the first frame at or past its length and may overrun
  // by part of a frame.
  while (elapsed < seconds) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  if (atRide) StartBehaviour();
  else EndEating();
}

// Runs once at the start of a stop: guests who come near later in the same stop do not frown.
void EnemyController::CauseTrouble() {
  if (!_troubleCoroutine) return;
  if (SpineController* spine = Spine()) spine->PlayAnimationByName("Wait", true);
  ForGuestsNear(transform().position(), kTroubleDistance,
                [](PurchaserController& guest) { guest.Frown(); });
}

Seat* EnemyController::FindRides() {
  // A copy, so the shuffle does not disturb the market's own order.
  std::vector<engine::Handle<Rides>> rides = Managers::FoodMarket().RidesList;
  if (rides.empty()) return nullptr;
  Murkhollow::Utils::Random::Shuffle(rides);
  Rides* ride = rides.front().Get();
  SeatGroup* group = ride ? ride->GetSeatGroup() : nullptr;
  Seat* seat = group && !group->Seats().empty() ? group->Seats().front().Get() : nullptr;
  // Stored even when null, so GotoFurniture cannot walk to a seat left over from an earlier
  // choice.
  _seat = seat;
  return seat;
}

void EnemyController::GotoFurniture() {
  SetCharacterState(CharacterState::PlayingWithFurniture);
  Seat* seat = _seat.Get();
  // Covers both no seat found and a seat destroyed since; the tour simply goes on.
  if (!seat) {
    GoToNextPath();
    return;
  }
  const engine::Vector3 at = seat->transform().position();
  // The callback fires when the walk ends, by which time this guest may be gone, so it holds a
  // handle instead of a bare pointer.
  engine::Handle<EnemyController> self(this);
  MoveTo({at.x, at.y - kSeatDrop}, [self] {
    if (EnemyController* me = self.Get()) me->StartPlaying();
  });
}

void EnemyController::StartPlaying() {
  StopTrouble();
  _troubleCoroutine = StartRoutine(TroubleRoutine(kRideSeconds, true));
  CauseTrouble();
}

void EnemyController::Selected() {
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Attack_Enemy);
  Hit();
}

void EnemyController::Hit() {
  // Taps and police blows can both arrive after the last point is spent; without this check Dead
  // would run again and pay twice.
  if (_curHp <= 0) return;
  Managers::Effect().PlayEffect(transform().position().xy(), EffectType::StarBurst);
  PlaySelectedAnimation();
  --_curHp;
  // With 3 points the bar goes to 2/3, 1/3 and 0. It is updated before Dead, which hides it.
  if (EnemyHPBar* bar = _enemyHPBar.Get()) bar->UpdateHP(_curHp, _maxHp);
  if (_curHp <= 0) Dead();
}

// The order matters: effects, rewards and Satisfy use this guest's position, object or name, so
// they run while it is still in place. Disable comes last because a Disabled guest is free for its
// pool and may be set up anew.
void EnemyController::Dead() {
  ObserverManager::Raise(Managers::Observer().eEnemyDeaded);
  Managers::Effect().PlayEffect(transform().position().xy(), EffectType::DisappearDust);
  if (EnemyTimer* timer = Managers::Character().EnemyTimer.Get()) timer->Init(true);
  Managers::Mission().ReceiveReport("Catching_Enemy", 1);
  GainReward();
  Managers::Game().CountUnlockProfileImage("ProfileImage_" + CharacterName, "CatchEnemy", 1);
  Deregister();
  StopTrouble();
  Satisfy();
  AddToEncyc();
  CheckIAPPackage();
  Disable();
}

void EnemyController::GainReward() {
  GameManager& game = Managers::Game();
  // Goes by the object's name, so a suffix after the number does not matter: "Enemy_001(Clone)"
  // still pays Catnip, and other names pay recipe pieces.
  if (gameObject()->name().find("001") != std::string::npos) {
    game.GainMoney(MoneyType::Catnip, engine::BigNumber(engine::Random::Range(1, 6)), kCause, gameObject(), true);
  } else {
    // Relies on the integer Range leaving out its upper bound: 0, 1 or 2 fit the three names. By
    // the same rule the count is 1 to 3 and the coins below are 10 to 20.
    const char* piece = kRecipePieces[engine::Random::Range(0, 3)];
    const int count = engine::Random::Range(1, 4);
    ShowFloatingText(piece, count);
    game.GainPlayerItem(piece, kCause, engine::BigNumber(count));
  }
  game.GainMoney(MoneyType::FishCoin, engine::BigNumber(engine::Random::Range(10, 21)), kCause, gameObject(), true);
  // Tests the skin worn, not the event again, so a guest that arrived in the event skin pays
  // tokens even if the event has ended since.
  if (_curSkinName == "Skin_02") {
    const int tokens = engine::Random::Range(5, 11);
    Managers::MergeEvent().GainToken(kXmasEvent, tokens, kCause);
    ShowFloatingText(UI_Pass::EventSpriteName(kXmasEvent), tokens);
    if (UI_Pass* pass = Managers::UI().Pass.Get()) pass->ShotEffect(kXmasEvent, tokens);
  }
}

void EnemyController::ShowFloatingText(const std::string& iconName, int count) {
  if (MoneyTextUI* text = Managers::Pool().GetMoneyTextUI()) {
    text->SetGUI(transform(), iconName, count);
    text->Play();
  }
}

// Measures from where the guest was defeated, which may not be where it last made trouble, so the
// guests cheered here can differ from those who frowned.
void EnemyController::Satisfy() {
  ForGuestsNear(transform().position(), kTroubleDistance,
                [](PurchaserController& guest) { guest.Satisfied(); });
}

void EnemyController::CheckIAPPackage() {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  player->IAP_Count_Enemy += 1;
  // The flag limits the offer to one time. It is set before the package is looked up, so the fifth
  // defeat uses up the chance even when no popup follows.
  if (player->IAP_Count_Enemy >= kOfferFrom && !player->IAP_Open_Officer) {
    player->IAP_Open_Officer = true;
    const auto package = DataFinder::Shop().FindClientShopPackageBy(kPolicePackage);
    if (package && package->Buy == 1) {
      const int32_t index = package->Index;
      Managers::UI().ShowPopupWith("IAPOpen", index, std::function<void()>());
    }
  }
  // Saved on each defeat, not just when the offer opens, because the counter has changed.
  Managers::Data().Save(StorableDataType::Player, false);
}

bool EnemyController::CheckEvent(std::string_view code) {
  const EventData* event = EventLogic::FindEventWith(code);
  if (!event) {
    engine::Debug::Log("[Banner] No Event");
    return false;
  }
  return EventLogic::IsWithin(*event, ServerTime::Now());
}
