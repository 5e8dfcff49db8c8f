/*
 * Drives a guest from spawn to bus stop, with State as the switch that the other methods test.
 * Reaching the front of a line makes it purchasable, WaitingForFood walks it to its spot,
 * StartEating runs the meal as a coroutine, and EndEating hands it back to the path finder. Walks
 * pass control on through arrival callbacks, which hold a handle instead of a raw pointer so that
 * a guest destroyed on the way is skipped. Disable sets the state that frees the guest for its
 * pool.
 */
#include "restaurant/guests/PurchaserController.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "core/utils/Random.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/tween/Tweens.h"
#include "housing/decorations/SpecialDeco.h"
#include "housing/furniture/Rides.h"
#include "housing/furniture/Seat.h"
#include "housing/furniture/SeatGroup.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/guests/PurchaserEmotion.h"
#include "restaurant/payment/MoneyTextUI.h"
#include "state/GameManager.h"
#include "engine/time/Time.h"
#include "missions/MissionManager.h"
#include "restaurant/guests/FillCircle.h"
#include "server/SDKManager.h"
#include "world/characters/SpineController.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "missions/TutorialManager.h"
#include "restaurant/BusStation.h"
#include "restaurant/PurchaserManager.h"
#include "restaurant/paths/PathFinder.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/CookwareWaitingHandler.h"
#include "world/characters/Movement.h"
#include "world/touch/TouchSlots.h"

namespace {

constexpr float kSpeedOffset = 0.09f;
constexpr float kRingHeight = 3;
constexpr float kFoodIconFadeSeconds = 2;
constexpr float kAdmirationOneAtMost = 0.1f;
constexpr float kAdmirationSeconds = 1.3f;
constexpr float kTutorialEatingTime = 0.5f;
constexpr int32_t kTopLayer = std::numeric_limits<int32_t>::max();
constexpr std::string_view kCloneSuffix = "(Clone)";

}  // namespace

void PurchaserController::OnEnable() {
  if (!Managers::Instance()) return;
  engine::Handle<PurchaserController> self(this);
  Managers::Observer().eCheckAbility.Add(this, [self] {
    if (PurchaserController* me = self.Get()) me->SetSpeed();
  });
}

void PurchaserController::OnDisable() {
  if (Managers::Instance()) Managers::Observer().eCheckAbility.Remove(this);
}

// Also covers a guest destroyed without Disable: the line must drop its entry, and the fade must
// not outlive its target.
void PurchaserController::OnDestroy() {
  LeaveWaitingLine();
  if (Managers::Instance()) Managers::Observer().eCheckAbility.Remove(this);
  if (_buyFoodSeq) _buyFoodSeq->Kill();
  _buyFoodSeq.reset();
}

bool PurchaserController::IsPoolable() const { return State == CharacterState::Disabled; }

void PurchaserController::Init() {
  CharacterName = Model.CodeName;
  GuestType = ::GuestType::Purchaser;
  if (!_pathFinder && gameObject()) _pathFinder = gameObject()->GetComponent<PathFinder>();
  if (PathFinder* finder = _pathFinder.Get()) finder->Init();
  SetSpeed();
}

// The offset is added after the doubling, so its spread stays the same: a rated speed of 2 becomes
// 4 in a tutorial, then something from 3.91 to 4.09. Each call draws a new offset, so an ability
// change can shift the pace slightly even when the rating stays equal.
void PurchaserController::SetSpeed() {
  float speed = static_cast<float>(Managers::Purchaser().GetSpeed(Model.Speed));
  if (Managers::Tutorial().IsTutorial) speed *= 2;
  speed += engine::Random::Range(-kSpeedOffset, kSpeedOffset);
  // A pooled guest is set up while its object is still inactive, before its own creation step.
  Movement* movement = GetMovement() ? GetMovement() : gameObject()->GetComponent<Movement>();
  if (movement) movement->SetSpeed(speed);
}

void PurchaserController::Register() {
  auto& list = Managers::Purchaser().PurchaserList;
  // A second call adds nothing, so the guest counts once.
  if (std::none_of(list.begin(), list.end(), [this](const auto& p) { return p.Get() == this; })) list.emplace_back(this);
}

void PurchaserController::Deregister() {
  std::erase_if(Managers::Purchaser().PurchaserList, [this](const auto& p) { return p.Get() == this; });
}

bool PurchaserController::CanPurchasable() const { return State == CharacterState::FrontOfWaitingLine; }

void PurchaserController::JoinWaitingLine(CookwareWaitingHandler* cookwareWaitingHandler, int targetIndex,
                                          const std::vector<engine::Vector2>& positions) {
  // A guest at the front keeps its place; a new chain move would put it back to WaitingLine and
  // make CanPurchasable false.
  if (State == CharacterState::FrontOfWaitingLine) return;
  _waitingHandler = cookwareWaitingHandler;
  SetCharacterState(CharacterState::WaitingLine);
  Movement* movement = GetMovement();
  if (!movement) return;
  engine::Handle<PurchaserController> self(this);
  engine::Handle<CookwareWaitingHandler> line(cookwareWaitingHandler);
  movement->StartChainMove(targetIndex, positions, [self, line] {
    PurchaserController* me = self.Get();
    if (!me) return;
    // The state changes before SortingLine runs, so CanPurchasable already returns true while the
    // line sorts.
    me->SetCharacterState(CharacterState::FrontOfWaitingLine);
    if (CookwareWaitingHandler* l = line.Get()) l->SortingLine();
  });
}

void PurchaserController::WaitingForFood(Cookware* cookware, engine::Vector2 destPos) {
  // Only the link is dropped, without RemoveGuest, so a later Disable or OnDestroy no longer
  // touches this line.
  _waitingHandler = nullptr;
  _visitingCookware = cookware;
  // Cooking is requested before the walk begins, while the meal's clock starts only on arrival.
  if (cookware) cookware->StartCooking(this);
  engine::Handle<PurchaserController> self(this);
  MoveTo(destPos, [self] {
    if (PurchaserController* me = self.Get()) me->StartEating();
  });
}

void PurchaserController::StartEating() {
  SetCharacterState(CharacterState::Eating);
  Look(true);
  if (SpineController* spine = Spine())
    spine->PlayAnimationByName("Wait_" + std::to_string(engine::Random::Range(1, 6)), true);
  // Two running meals would both add to _eatTime and each call EndEating, so an old one is stopped
  // first.
  StopRoutine(_eating);
  _eating = StartRoutine(EatingRoutine());
}

// The length is read once before the loop, while _eatTime is a field so that TouchEatTime can push
// it forward from outside: with a food time of 5 s, two taps leave about 3 s of waiting. With a
// length of 0, as without a cookware, the loop is skipped and chewing starts at once. Handles are
// read again after a wait because their objects may be gone by then.
engine::Routine PurchaserController::EatingRoutine() {
  _eatTime = 0;
  if (!_fillCircle) _fillCircle = Managers::Pool().GetWaitingFoodCircle();
  FillCircle* ring = _fillCircle.Get();
  if (ring) {
    const engine::Vector3 at = transform().position();
    ring->transform().SetPosition({at.x, at.y + kRingHeight, at.z});
    ring->Enable();
  }
  const float eatingTime = GetAdjustedEatingTime();
  while (_eatTime < eatingTime) {
    co_await engine::NextFrame();
    _eatTime += engine::Time::deltaTime();
    // A tap can push the sum past the length, such as 5.5 of 5 s, so the fill is capped at 1.
    if (FillCircle* r = _fillCircle.Get()) r->Fill = eatingTime > 0 ? std::min(1.0f, _eatTime / eatingTime) : 0;
  }
  // Leaving Eating makes TouchEatTime ignore further taps.
  SetCharacterState(CharacterState::ChewingFood);
  if (FillCircle* r = _fillCircle.Get()) {
    r->Fill = 0;
    r->Disable();
  }
  Cookware* cookware = _visitingCookware.Get();
  if (engine::SpriteRenderer* icon = _foodIcon.Get(); icon && cookware) {
    icon->sprite = Managers::Resource().GetSprite(AtlasType::Icon, cookware->FoodName());
    // White restores full alpha, which an earlier meal's fade took to 0; the new fade starts from
    // the alpha it finds.
    icon->color = engine::Color::White();
    FadeFoodIcon();
  }
  if (SpineController* spine = Spine(); spine && cookware) {
    // Takes the part between the first and second underscore: "A_Grill_2" gives "Eat_Grill".
    // Without a second underscore the unsigned count is huge and substr stops at the end, so
    // "A_Grill" gives the same; with no underscore the name is just "Eat_".
    const std::string& code = cookware->CodeName();
    const std::size_t first = code.find('_');
    const std::size_t second = first == std::string::npos ? std::string::npos : code.find('_', first + 1);
    const std::string part = first == std::string::npos ? "" : code.substr(first + 1, second - first - 1);
    spine->PlayAnimationByName("Eat_" + part, true);
  }
  // Waits as long as the icon's fade, so the admiration follows it.
  co_await engine::WaitSeconds(kFoodIconFadeSeconds);
  if (SpineController* spine = Spine())
    spine->PlayAnimationByName(engine::Random::value() <= kAdmirationOneAtMost ? "Emotion_Admiration_1" : "Emotion_Admiration_2", false);
  co_await engine::WaitSeconds(kAdmirationSeconds);
  EndEating();
}

void PurchaserController::FadeFoodIcon() {
  if (_buyFoodSeq) _buyFoodSeq->Kill();
  engine::Handle<engine::SpriteRenderer> icon = _foodIcon;
  _buyFoodSeq = engine::tween::To<float>([icon] { return icon ? icon->color.a : 0.0f; },
                                         [icon](const float& a) {
                                           if (icon) icon->color.a = a;
                                         },
                                         0.0f, kFoodIconFadeSeconds);
  _buyFoodSeq->SetTarget(this);
}

void PurchaserController::EndEating() {
  SetCharacterState(CharacterState::PathFinding);
  if (PathFinder* finder = _pathFinder.Get()) finder->GoToNextMovePath();
  // The cookware is kept in a local and the field cleared before FoodSold, so whatever the sale
  // triggers finds this guest already on its way and visiting nothing.
  Cookware* cookware = _visitingCookware.Get();
  _visitingCookware = nullptr;
  if (cookware) cookware->FoodSold();
}

void PurchaserController::TouchEatTime() {
  if (State != CharacterState::Eating) return;
  Managers::Effect().PlayEffect(transform().position().xy(), EffectType::LevelupCylinder, 1, 1);
  _eatTime += 1;
}

float PurchaserController::GetAdjustedEatingTime() {
  TutorialManager& tutorial = Managers::Tutorial();
  // This step is tested first because it also sends the event; EatingRoutine asks for the time
  // once per meal, so a meal sends it at most once.
  if (tutorial.ContainsKey(TutorialKey::EatFood)) {
    if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent("StartTutorial_06_Step3_EatFood", true, true);
    return kTutorialEatingTime;
  }
  if (tutorial.ContainsKey(TutorialKey::GetFurnitureCoin)) return kTutorialEatingTime;
  const Cookware* cookware = _visitingCookware.Get();
  return cookware ? static_cast<float>(cookware->FoodTime()) : 0;
}

void PurchaserController::Spawn(engine::Vector2 pos) {
  _seat = nullptr;
  if (engine::SpriteRenderer* icon = _foodIcon.Get()) icon->sprite = nullptr;
  Teleport(pos);
  AddToEncyc();
  Look(true);
  // Activation comes last, so a reused guest is not shown for a moment at the place where it was
  // hidden.
  gameObject()->SetActive(true);
}

void PurchaserController::Enter() {
  GoToNextPath();
  Managers::Mission().ReceiveReport("Visit_NomalGuest", 1, false);
}

void PurchaserController::GoToNextPath() {
  // Read before SetCharacterState overwrites it; otherwise a guest coming off a ride would never
  // take the nearest-waypoint branch.
  const CharacterState previous = State;
  SetCharacterState(CharacterState::PathFinding);
  PathFinder* finder = _pathFinder.Get();
  if (!finder) return;
  if (previous == CharacterState::PlayingWithFurniture) finder->GoToNearestMovePath();
  else finder->GoToMovePath();
}

void PurchaserController::StartBehaviour() {
  StopBehaviour();
  GoToNextPath();
}

void PurchaserController::MoveToEmpty() { GoToNextPath(); }

// Does not take the guest out of PurchaserList; LineUpForTheBus calls Deregister for that. The
// meal, the fade and the pending behaviour are ended here, so none of them acts on the guest after
// its reuse.
void PurchaserController::Disable() {
  SetCharacterState(CharacterState::Disabled);
  StopRoutine(_eating);
  if (_buyFoodSeq) _buyFoodSeq->Kill();
  _buyFoodSeq.reset();
  StopBehaviour();
  LeaveWaitingLine();
  gameObject()->SetActive(false);
}

void PurchaserController::LeaveWaitingLine() {
  if (CookwareWaitingHandler* line = _waitingHandler.Get()) line->RemoveGuest(this);
  _waitingHandler = nullptr;
}

void PurchaserController::WaitingForBus(engine::Vector2 destPos) {
  engine::Handle<PurchaserController> self(this);
  MoveTo(destPos, [self] {
    PurchaserController* me = self.Get();
    if (!me) return;
    me->SetCharacterState(CharacterState::WaitingForBus);
    me->Look(false);
  });
}

void PurchaserController::BoardingBus() { SetCharacterState(CharacterState::Boarding); }

void PurchaserController::Exit() {
  SetCharacterState(CharacterState::Exiting);
  ::BusStation* station = Managers::Purchaser().BusStation.Get();
  // Without a station the target is the guest's own position, so the walk covers no distance and
  // the same callback handles the exit.
  const engine::Vector2 stop = station ? station->StationPos() : transform().position().xy();
  engine::Handle<PurchaserController> self(this);
  MoveTo(stop, [self] {
    if (PurchaserController* me = self.Get()) me->LineUpForTheBus();
  });
}

void PurchaserController::LineUpForTheBus() {
  Managers::Effect().PlayEffect(transform().position().xy(), EffectType::DisappearDust, 1, 1);
  Deregister();
  Disable();
  // Asked last, when the guest is already out of PurchaserList and Disabled, so the station's
  // check no longer finds it there.
  if (::BusStation* station = Managers::Purchaser().BusStation.Get()) station->CheckBusIncomingable();
}

Seat* PurchaserController::FindRides() {
  _seat = nullptr;
  // A copy, so the shuffle leaves the manager's own list in order.
  std::vector<engine::Handle<Rides>> rides = Managers::FoodMarket().RidesList;
  Murkhollow::Utils::Random::ShuffleList(rides);
  std::vector<SpineAnim> animations;
  if (SpineController* spine = Spine()) animations = spine->HeldAnimList();
  Murkhollow::Utils::Random::ShuffleList(animations);
  for (const auto& h : rides) {
    Rides* ride = h.Get();
    SeatGroup* group = ride ? ride->GetSeatGroup() : nullptr;
    Seat* seat = group ? group->FindVacantSeatForAnimation(animations) : nullptr;
    if (!seat) continue;
    // Stored only once a vacant seat is found: EndPlayWithRide later reads the ride to work out
    // the coins, and GetLayer reads the seat.
    _rides = ride;
    _seat = seat;
    seat->Reserve(this);
    engine::Handle<PurchaserController> self(this);
    seat->OnDisconneted = [self] {
      if (PurchaserController* me = self.Get()) me->EndPlayWithRide();
    };
    return seat;
  }
  return nullptr;
}

void PurchaserController::EndPlayWithRide() {
  Rides* ride = _rides.Get();
  // Cleared before paying, so a second call for the same ride finds null and pays nothing.
  _rides = nullptr;
  const SpecialDeco* deco = ride ? ride->SpecialDeco() : nullptr;
  if (!deco || !deco->Data()) return;
  const engine::BigNumber coins =
      DataFinder::Upgrade().CalculateSpecialDecoCoinValue(deco->_index, deco->Data()->SpecialDecoLv);
  if (MoneyTextUI* text = Managers::Pool().GetMoneyTextUI()) {
    text->SetGUI(transform(), MoneyType::Coin, coins);
    text->Play();
  }
  Managers::Game().GainMoney(MoneyType::Coin, coins, "Rides", gameObject(), false, false, false);
}

// An object named "Purchaser_003(Clone)" is looked up as "Purchaser_003"; a name without the
// suffix is used as it is.
void PurchaserController::AddToEncyc() {
  std::string name = gameObject()->name();
  if (const std::size_t at = name.find(kCloneSuffix); at != std::string::npos) name.erase(at, kCloneSuffix.size());
  LibraryDataHandler& library = DataFinder::Library();
  const auto record = library.FindClientFriendBy(name);
  if (!record) return;
  record->CurrentCount += 1;
  Managers::Data().Save(StorableDataType::Collect_Friend, false);
  Managers::Game().OpenPackage(library.FindModelFriendBy(name).CodeName);
}

void PurchaserController::ShowEmotion(::Emotion emotion) {
  if (!_emotion) {
    _emotion = Managers::Pool().GetPurchaserEmotion();
    if (PurchaserEmotion* icon = _emotion.Get()) icon->Init(this);
  }
  PurchaserEmotion* icon = _emotion.Get();
  if (!icon) return;
  icon->Play(emotion);
  icon->Enable();
}

void PurchaserController::Frown() { ShowEmotion(::Emotion::Frown); }

void PurchaserController::Satisfied() { ShowEmotion(::Emotion::Satisfied); }

void PurchaserController::Selected() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  PlaySelectedAnimation();
}

void PurchaserController::Subscribe() { SubscribeTouchSlots(this); }

int32_t PurchaserController::GetLayer() {
  if (!_seat) return kTopLayer;
  // A seated guest without a skeleton also falls back to the top layer.
  SpineController* spine = Spine();
  return spine ? spine->SortingOrder() : kTopLayer;
}

float PurchaserController::GetYPos() { return transform().position().y; }

void PurchaserController::StandAt(engine::Vector2 pos) {
  _seat = nullptr;
  transform().SetPosition({pos.x, pos.y, 0});
  Look(true);
}

void PurchaserController::StopWalking() {
  _seat = nullptr;
  StopRoutine(_shift);
  if (Movement* movement = GetMovement()) {
    // Cleared before StopMove, since a movement may report arrival while stopping, as
    // PoliceMovement::StopMove does; the cancelled walk's next step would then run.
    movement->eArrival = nullptr;
    movement->StopMove();
  }
}
