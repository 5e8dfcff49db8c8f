#pragma once
// The advert balloon of the town: 60 s (real time) after the scene starts it sets off from just
// outside the screen's bottom-right corner and flies up-left at 3 units a second. A tap stops it
// and opens "AdvertisingBalloon"; untapped, it comes again 60 s after its flight; once taken (the
// popup closed or paid automatically) it comes again after 300 s. With the auto-balloon package its
// coins are paid 1 s after it sets off: ten minutes of the stations' income, thirty with the
// remove-advert package. It never sets off while a tutorial runs (the delay runs again).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "world/touch/ITouchable.h"

namespace engine {
class SortingGroup;
class BoxCollider2D;
}

class AdvertisingBalloon : public engine::Component, public ITouchable {
 public:
  static constexpr float kDelaySeconds = 60;
  static constexpr float kTakenDelaySeconds = 300;
  static constexpr float kSpeed = 3;
  static constexpr float kFlightDelay = 1;
  static constexpr float kAutoPayDelay = 1;
  static constexpr int kFreeMinutes = 10;
  static constexpr int kAdvertMinutes = 30;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Spawn();
  void Movement();
  void Selected() override;
  void Deselected() override {}
  void Subscribe() override;
  int32_t GetLayer() override;
  float GetYPos() override;
  void StartSpawn();
  engine::Routine Check_AutoBalloon();

  // Whether a spawn is scheduled, and whether the balloon is flying.
  bool IsSpawnPending() const;
  bool IsFlying() const;
  float SpawnDelay() const { return _spawnDelay; }

  // Scene settings read by the reward reveal.
  std::string drawType;
  std::string WinningFurniture;
  std::string WinningItem;
  engine::Handle<engine::SpriteRenderer> _freeFurniture;

  template <class V>
  void Visit(V& v) {
    v("drawType", drawType);
    v("WinningFurniture", WinningFurniture);
    v("WinningItem", WinningItem);
    v("_freeFurniture", _freeFurniture);
  }

 private:
  void ScheduleSpawn(float delay);
  void SetLayer(const char* layer);
  void SetTappable(bool on);

  engine::Handle<engine::SortingGroup> _sortingGroup;
  engine::Handle<engine::BoxCollider2D> _boxCol2D;
  engine::tween::TweenPtr _spawnTweener;
  engine::tween::TweenPtr _moveTweener;
  float _spawnDelay = kDelaySeconds;
};
