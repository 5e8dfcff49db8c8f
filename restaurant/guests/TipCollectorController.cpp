/*
 * Collects tips in two steps that share _tipCoinList and _tipPocketList: a coroutine started by
 * Enter searches every kSearchSeconds and adds nearby tips, while the per-frame update registered
 * in OnEnable pulls the listed ones to the nozzle and pays them out. The search can therefore be
 * infrequent while the pull stays smooth. OnDisable ends both; Exit restarts the tour and leaves
 * the search running.
 */
#include "restaurant/guests/TipCollectorController.h"

#include <algorithm>

#include "core/Managers.h"
#include "core/UpdateManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LibraryDataHandler.h"
#include "engine/time/Time.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/paths/PathFinder.h"
#include "restaurant/payment/Tip_Coin.h"
#include "restaurant/payment/Tip_Pocket.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "world/CharacterManager.h"

namespace {

constexpr const char* kCollectionEntry = "NPC_007";

// Returns the target itself once it is within one step, which prevents overshooting and a division
// by 0. From (0, 0, 0) to (3, 4, 0) with a step of 1 the distance is 5 and k is 0.2, giving (0.6,
// 0.8, 0).
engine::Vector3 StepTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
  const engine::Vector3 d{to.x - from.x, to.y - from.y, to.z - from.z};
  const float distance = engine::Vector3::Distance(from, to);
  if (distance <= maxStep || distance == 0) return to;
  const float k = maxStep / distance;
  return {from.x + d.x * k, from.y + d.y * k, from.z + d.z * k};
}

// Moves every live entry towards the nozzle; the ones that arrive are paid out, disabled and
// dropped from the list. Every entry moves in the frame, whatever arrives before it.
template <class T, class Pay>
void Absorb(std::vector<engine::Handle<T>>& list, engine::Vector3 nozzle, float step, Pay pay) {
  for (auto& h : list) {
    T* tip = h.Get();
    if (!tip) continue;
    engine::Transform& t = tip->transform();
    t.SetPosition(StepTowards(t.position(), nozzle, step));
    if (engine::Vector3::Distance(t.position(), nozzle) > TipCollectorController::kAbsorptionThreshold) continue;
    // Paid before it is disabled; the handle emptied afterwards marks the entry for the erase
    // below.
    pay(*tip);
    tip->Disable();
    h.Reset();
  }
  // Erasing after the loop keeps the iteration valid, and also drops tips destroyed elsewhere.
  std::erase_if(list, [](const engine::Handle<T>& h) { return !h; });
}

template <class T>
void TakeNear(const std::vector<engine::Handle<T>>& lying, std::vector<engine::Handle<T>>& taken, engine::Vector3 at) {
  for (const auto& h : lying) {
    T* tip = h.Get();
    // A tip that is not touchable yet or still plays its enable animation is left for a later
    // search.
    if (!tip || !tip->IsTouchable || tip->IsEnableAnimationPlaying()) continue;
    if (engine::Vector3::Distance(tip->transform().position(), at) < TipCollectorController::kAbsorptionDistance) {
      tip->StartSuckIn();
      taken.emplace_back(tip);
    }
  }
}

}  // namespace

TipCollectorController::~TipCollectorController() = default;

void TipCollectorController::OnEnable() {
  PurchaserController::OnEnable();
  if (!Managers::Instance()) return;
  AddToCollection();
  Managers::Updater().RegisterCustomUpdate(this);
}

void TipCollectorController::OnDisable() {
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
  StopTipCollect();
  PurchaserController::OnDisable();
}

void TipCollectorController::AddToCollection() {
  const auto entry = DataFinder::Library().FindClientFriendBy(kCollectionEntry);
  // Only a count of 0 is raised, so enabling the collector again neither adds nor saves.
  if (!entry || entry->CurrentCount > 0) return;
  entry->CurrentCount = 1;
  Managers::Data().Save(StorableDataType::Collect_Friend, false);
}

void TipCollectorController::Init() {
  GuestType = ::GuestType::TipCollector;
  if (!_pathFinder && gameObject()) _pathFinder = gameObject()->GetComponent<PathFinder>();
  if (PathFinder* finder = _pathFinder.Get()) finder->Init();
}

void TipCollectorController::Register() { Managers::Character().CurrentTipCollector = this; }

void TipCollectorController::Deregister() {
  // Another collector may have taken the slot since, and its entry must stay.
  if (Managers::Character().CurrentTipCollector.Get() == this) Managers::Character().CurrentTipCollector = nullptr;
}

void TipCollectorController::Enter() {
  GoToNextPath();
  StartTipCollect();
}

void TipCollectorController::Exit() {
  if (PathFinder* finder = _pathFinder.Get()) finder->Init();
  GoToNextPath();
}

void TipCollectorController::StartTipCollect() {
  // Keeps a repeated start from running two search loops.
  StopRoutine(_collectCoroutine);
  _collectCoroutine = StartRoutine(CollectRoutine());
}

void TipCollectorController::StopTipCollect() {
  StopRoutine(_collectCoroutine);
  _collectCoroutine = {};
}

engine::Routine TipCollectorController::CollectRoutine() {
  while (true) {
    Search();
    co_await engine::WaitSeconds{kSearchSeconds};
  }
}

void TipCollectorController::Search() {
  const engine::Vector3 at = transform().position();
  FoodMarketManager& market = Managers::FoodMarket();
  TakeNear(market.TipCoinList, _tipCoinList, at);
  TakeNear(market.TipPocketList, _tipPocketList, at);
}

engine::Vector3 TipCollectorController::Nozzle() const {
  const engine::GameObject* nozzle = _vacuumTarget.Get();
  // Without a nozzle object, tips are drawn to the collector's own position.
  return nozzle ? nozzle->transform().position() : transform().position();
}

void TipCollectorController::CustomUpdate() {
  AbsorbTipCoins();
  AbsorbTipPockets();
}

void TipCollectorController::AbsorbTipCoins() {
  // Speed times frame time keeps the pull equal per second at any frame rate; the nozzle is read
  // anew each frame, so tips follow the walking collector.
  Absorb(_tipCoinList, Nozzle(), kAbsorptionSpeed * engine::Time::deltaTime(), [](Tip_Coin& c) { c.GainCoin(false); });
}

void TipCollectorController::AbsorbTipPockets() {
  Absorb(_tipPocketList, Nozzle(), kAbsorptionSpeed * engine::Time::deltaTime(),
         [](Tip_Pocket& p) { p.GainItem(false); });
}
