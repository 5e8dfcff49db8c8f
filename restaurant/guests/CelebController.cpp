/*
 * Sets a celebrity up from its object's name, then layers bonuses and tutorial effects on the
 * shared guest behaviour. Init must fill ModelData before it calls SetSpeed, which reads both the
 * base speed and the bonus from that row; GetAdjustedEatingTime reads the same row later, at a
 * station. Register and Disable are the pair that add to and remove from CelebList, so Deregister
 * on its own leaves the guest in it.
 */
#include "restaurant/guests/CelebController.h"

#include <algorithm>
#include <string>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/handlers/BonusStatHandler.h"
#include "data/handlers/GuestDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "restaurant/PurchaserManager.h"
#include "restaurant/paths/PathFinder.h"
#include "restaurant/stations/Cookware.h"
#include "server/SDKManager.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"
#include "world/characters/Movement.h"

namespace {

constexpr float kTutorialEatingDivisor = 3;

// Cuts the first marker only: "Celeb_003(Clone)" becomes "Celeb_003", and a name without the
// marker comes back unchanged. Init needs the bare name because it is the key of the row lookup.
std::string WithoutClone(std::string name) {
  constexpr std::string_view kClone = "(Clone)";
  if (const std::size_t at = name.find(kClone); at != std::string::npos) name.erase(at, kClone.size());
  return name;
}

}  // namespace

CelebController::~CelebController() = default;

void CelebController::Init() {
  GuestDataHandler& guests = DataFinder::Guest();
  ModelData = guests.FindModelCelebBy(WithoutClone(gameObject()->name()));
  ClientData = guests.FindClientCelebIdxBy(ModelData.Index);
  CharacterName = ModelData.CodeName;
  GuestType = ::GuestType::Celeb;
  if (!_pathFinder) _pathFinder = gameObject()->GetComponent<PathFinder>();
  if (PathFinder* finder = _pathFinder.Get()) finder->Init();
  SetSpeed();
}

void CelebController::SetSpeed() {
  const double percent = DataFinder::BonusStat().GetCelebSpeedBonusAbility(ModelData);
  // With a guest speed of 2 and a bonus of 10 percent this gives 2.2, and 4.4 in a tutorial. The
  // random offset is added after the doubling, so it stays within 0.05 either way.
  float speed = static_cast<float>(Managers::Purchaser().GetSpeed(ModelData.Speed) * (1 + percent / 100));
  if (Managers::Tutorial().IsTutorial) speed *= 2;
  speed += engine::Random::Range(-kSpeedOffset, kSpeedOffset);
  // A pooled guest is set up while its object is still inactive, before its own creation step.
  Movement* movement = GetMovement() ? GetMovement() : gameObject()->GetComponent<Movement>();
  if (movement) movement->SetSpeed(speed);
}

float CelebController::GetAdjustedEatingTime() {
  const Cookware* cookware = _visitingCookware.Get();
  const double percent = DataFinder::BonusStat().GetCelebFoodTimeBonusAbility(ModelData);
  // The bonus divides, so 10 s at 25 percent becomes 8 s and a large bonus never reaches zero.
  // With no station being visited the time is 0.
  float time = cookware ? static_cast<float>(cookware->FoodTime() / (1 + 0.01 * percent)) : 0;
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.ContainsKey(TutorialKey::EatFood)) {
    if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent("StartTutorial_06_Step3_EatFood", true, true);
    time /= kTutorialEatingDivisor;
  }
  // Not an else: with both keys present the time is divided twice, so 18 s becomes 2 s.
  if (tutorial.ContainsKey(TutorialKey::GetFurnitureCoin)) time /= kTutorialEatingDivisor;
  return time;
}

void CelebController::Register() {
  PurchaserController::Register();
  auto& list = Managers::Purchaser().CelebList;
  // A repeated Register must not list the guest twice, hence the search by address first.
  if (std::none_of(list.begin(), list.end(), [this](const auto& c) { return c.Get() == this; })) list.emplace_back(this);
}

void CelebController::Deregister() { PurchaserController::Deregister(); }

void CelebController::Disable() {
  PurchaserController::Disable();
  std::erase_if(Managers::Purchaser().CelebList, [this](const auto& c) { return c.Get() == this; });
}

void CelebController::Enter() {
  GoToNextPath();
  Managers::Mission().ReceiveReport("Visit_Celeb", 1, false);
}

void CelebController::JoinWaitingLine(CookwareWaitingHandler* cookwareWaitingHandler, int targetIndex,
                                      const std::vector<engine::Vector2>& positions) {
  PurchaserController::JoinWaitingLine(cookwareWaitingHandler, targetIndex, positions);
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.ContainsKey(TutorialKey::CelebUsingCookware)) return;
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->CameraNotFollow();
  // Removing the key makes a later join stop at the check above instead of advancing the tutorial
  // again.
  tutorial.DeleteKey(TutorialKey::CelebUsingCookware);
  tutorial.NextTutorial(false);
}
