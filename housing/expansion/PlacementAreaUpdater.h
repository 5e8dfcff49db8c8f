#pragma once
// The woodsman who clears a bought town land: the saved timer "WoodsmanRunning" counts the clearing
// (MainExpansionCount x 600 s, none during a tutorial), adverts take 1800 s off it, and once it has
// run out the player's tap completes the land (cells built, "Expansion" reported, the next lands
// exposed, a compare-save). Registers itself as GridManager::AreaUpdater when created; a land that
// starts clearing, or that is still clearing when the town starts, sends it "Init" (bool reset).
//   Disabled --Init(true)--> Running --timer done--> Complatable --Completed--> Disabled
#include <cstdint>

#include "core/ICollectible.h"
#include "core/rewards/OwedGrants.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "housing/expansion/PlacementAreaState.h"

class TimeKeeper;
class FloorArea;
namespace engine {
class SkeletonRenderer;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

class PlacementAreaUpdater : public engine::Component, public ICollectible {
 public:
  static constexpr const char* kTimerName = "WoodsmanRunning";
  static constexpr int32_t kSecondsPerExpansion = 600;
  static constexpr int32_t kAdvertSkipSeconds = 1800;
  static constexpr const char* kFriendName = "NPC_003";
  static constexpr const char* kAdvertGrant = "WoodsmanAD";
  static constexpr const char* kAdvertKind = "WoodsmanAdvertSkip";

  // An advert's skip (the seconds as amount): the day's count and the clearing's time, saved
  // together.
  static void PayAdvertSkip(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);

  engine::Handle<engine::SkeletonRenderer> _woodman;
  engine::Handle<engine::GameObject> _musicalEffect;
  engine::Handle<engine::GameObject> _sleepingEffect;
  engine::Handle<engine::GameObject> _panel;
  engine::Handle<engine::GameObject> _adsBtn;
  engine::Handle<engine::GameObject> _complatableBtn;
  engine::Handle<engine::ui::Text> _timeTMP;
  PlacementAreaState State = PlacementAreaState::Disabled;

  template <class V>
  void Visit(V& v) {
    v("_woodman", _woodman);
    v("_musicalEffect", _musicalEffect);
    v("_sleepingEffect", _sleepingEffect);
    v("_panel", _panel);
    v("_adsBtn", _adsBtn);
    v("_complatableBtn", _complatableBtn);
    v("_timeTMP", _timeTMP);
  }

  void Awake() override;
  void OnDestroy() override;

  // The clearing time of the next land as the record stands now.
  static int32_t ClearingTime();
  // A paid land is marked clearing at once, its timer set back to 0 stamped now, both saved, so
  // that a later failure leaves a land that resumes at the next town start.
  static void MarkClearing(FloorArea& land);

  void Init(bool reset);
  void SetTimeKeeper();
  int32_t RemainingTime() const;
  void ChangeState(PlacementAreaState state);
  void GainAdvertisingReward();
  void Completed();
  void SetDisabled();
  void SetRunning();
  void SetComplatable();
  void AddToEncyc() override;
  engine::Transform* ADBtn() const;
  engine::Transform* ComplatableBtn() const;

 private:
  TimeKeeper* Keeper();
  void Hook(TimeKeeper& keeper);
  void WriteTime();
  void PlayAnimation(const char* name);
  void ShowButtons(bool advert);

  engine::Handle<TimeKeeper> _timeKeeper;
};
