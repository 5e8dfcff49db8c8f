#pragma once
// Fairies in the town: every 30 s one of the spawnable kinds appears at a random walkable cell,
// while fewer than three are out (the count pauses at three), no tutorial runs and the active
// scene is "Main". A catch pays fish coins (a draw below 0.9) or one or two diamonds through the
// server, and marks the caught kind's row owned and counted: at once for coins, only once the
// server has granted the diamonds. Each catch completes its own row, so catches whose grants are
// still waiting do not disturb each other; a kind without a row is paid and logged.
#include <memory>
#include <string>
#include <vector>

#include "core/ICustomUpdate.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class FairyController;
struct Json_Client_Fairy;

class FairyManager : public ICustomUpdate {
 public:
  static constexpr float kSpawnSeconds = 30.0f;
  static constexpr int kMaxFairies = 3;
  static constexpr float kDiamondDraw = 0.9f;

  int CurCount = 0;
  std::vector<engine::Handle<FairyController>> EnabledFairyList;

  // Town start: follows tutorial start and end, resets the count and the timer, fixes the
  // spawnable kinds and joins the per-frame update.
  void Init();
  // "Fairy_001".."Fairy_005", and "Fairy_006".."Fairy_010" while "Event_Halloween25" runs.
  void CheckFairyList();
  // Whether the first server event whose payload names eventCode runs now (ends included).
  bool CheckEvent(const std::string& eventCode) const;
  void CustomUpdate() override;
  void Spawn();
  // Pays the catch of codeName; target is the effect's origin (may be null).
  void CatchFairy(const std::string& codeName, engine::GameObject* target);
  // The catch's row owned and counted, the fairy record saved, "Catching_Fairy" reported.
  void EarnComplete(const std::shared_ptr<Json_Client_Fairy>& caught);
  // Scene change: the list of fairies out is emptied.
  void Clear();

  bool IsTutorial() const { return _isTutorial; }
  float SpawnTime() const { return _spawnTime; }
  const std::vector<std::string>& SpawnableFairyList() const { return _spawnableFairyList; }

 private:
  bool _isTutorial = false;
  float _spawnTime = 0;
  std::vector<std::string> _spawnableFairyList;
};
