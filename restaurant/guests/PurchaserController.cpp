#include "restaurant/guests/PurchaserController.h"

#include <algorithm>

#include "core/EffectManager.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "missions/TutorialManager.h"
#include "restaurant/BusStation.h"
#include "restaurant/PurchaserManager.h"
#include "restaurant/paths/PathFinder.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/CookwareWaitingHandler.h"
#include "world/characters/Movement.h"

namespace {

constexpr float kSpeedOffset = 0.09f;

}  // namespace

bool PurchaserController::IsPoolable() const { return State == CharacterState::Disabled; }

void PurchaserController::Init() {
  CharacterName = Model.CodeName;
  GuestType = ::GuestType::Purchaser;
  if (!_pathFinder && gameObject()) _pathFinder = gameObject()->GetComponent<PathFinder>();
  if (PathFinder* finder = _pathFinder.Get()) finder->Init();
  SetSpeed();
}

void PurchaserController::SetSpeed() {
  float speed = static_cast<float>(Managers::Purchaser().GetSpeed(Model.Speed));
  if (Managers::Tutorial().IsTutorial) speed *= 2;
  speed += engine::Random::Range(-kSpeedOffset, kSpeedOffset);
  if (Movement* movement = GetMovement()) movement->SetSpeed(speed);
}

void PurchaserController::Register() {
  auto& list = Managers::Purchaser().PurchaserList;
  if (std::none_of(list.begin(), list.end(), [this](const auto& p) { return p.Get() == this; })) list.emplace_back(this);
}

void PurchaserController::Deregister() {
  std::erase_if(Managers::Purchaser().PurchaserList, [this](const auto& p) { return p.Get() == this; });
}

bool PurchaserController::CanPurchasable() const { return State == CharacterState::FrontOfWaitingLine; }

void PurchaserController::JoinWaitingLine(CookwareWaitingHandler* handler, int targetIndex,
                                          const std::vector<engine::Vector2>& positions) {
  if (State == CharacterState::FrontOfWaitingLine) return;
  SetCharacterState(CharacterState::WaitingLine);
  Movement* movement = GetMovement();
  if (!movement) return;
  engine::Handle<PurchaserController> self(this);
  engine::Handle<CookwareWaitingHandler> line(handler);
  movement->StartChainMove(targetIndex, positions, [self, line] {
    PurchaserController* me = self.Get();
    if (!me) return;
    me->SetCharacterState(CharacterState::FrontOfWaitingLine);
    if (CookwareWaitingHandler* l = line.Get()) l->SortingLine();
  });
}

void PurchaserController::WaitingForFood(Cookware* cookware, engine::Vector2 destPos) {
  _visitingCookware = cookware;
  if (cookware) cookware->StartCooking(this);
  engine::Handle<PurchaserController> self(this);
  MoveTo(destPos, [self] {
    if (PurchaserController* me = self.Get()) me->StartEating();
  });
}

void PurchaserController::StartEating() { SetCharacterState(CharacterState::Eating); }

void PurchaserController::TouchEatTime() {}

void PurchaserController::Exit() {
  SetCharacterState(CharacterState::Exiting);
  ::BusStation* station = Managers::Purchaser().BusStation.Get();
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
  if (::BusStation* station = Managers::Purchaser().BusStation.Get()) station->CheckBusIncomingable();
}

Seat* PurchaserController::FindRides() { return nullptr; }
