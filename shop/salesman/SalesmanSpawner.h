#pragma once
// The town's salesman visits: the saved spawn wait ("SalesmanSpawnTime", 1200 s, counted from
// player level 3) and the saved stay ("SalesmanStayTime", 600 s), each on its own TimeKeeper.
// Once the wait is over IsSpawnReady is set and the next bus brings a salesman; a salesman staying
// at scene start is placed at once; the end of the stay clears the visit and sends him away as
// soon as he is idle. Registers itself as SalesmanManager::Spawner when created.
#include <cstdint>

#include "core/TimeKeeper.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class SalesmanSpawner : public engine::Component {
 public:
  static constexpr int32_t kSpawnTime = 1200;
  static constexpr int32_t kStayTime = 600;
  static constexpr const char* kSpawnTimeName = "SalesmanSpawnTime";
  static constexpr const char* kStayTimeName = "SalesmanStayTime";
  static constexpr int32_t kVisitLevel = 3;

  engine::Handle<TimeKeeper> _spawnTimeKeeper;
  engine::Handle<TimeKeeper> _stayTimeKeeper;
  bool IsSpawnReady = false;

  template <class V>
  void Visit(V& v) {
    v("_spawnTimeKeeper", _spawnTimeKeeper);
    v("_stayTimeKeeper", _stayTimeKeeper);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  int32_t RemainingTime_Spawn() const;
  int32_t RemainingTime() const;

  void SetSpawnTimeKeeper();
  void SetStayTimeKeeper();
  void CheckCondition();
  void HandleLevelUp();
  void ChangeSalesman();
  void SpawnReady();

  static void Register();
};
