#pragma once
// The doors of one play: six doors hide five prizes and the ghost in a shuffled order. Each prize
// flies to the amounts and is collected; after each one the player may stop and take what was
// collected. The ghost locks the amounts and leads to the ghost panel; its advert unlocks them and
// the play goes on. Door taps wait while an effect, the ghost sequence or the unlocking runs.
#include <map>
#include <string>
#include <vector>

#include "events/popups/halloween/Panel_EventPlay_Halloween25.h"

namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Image;
}
class Box_EventPlay_Halloween25_Door;

class Panel_Play_Halloween25 : public Panel_EventPlay_Halloween25 {
 public:
  static constexpr float kEffectSeconds = 0.15f;

  std::vector<Box_EventPlay_Halloween25_Door*> _doorList;
  engine::GameObject* _btnStop = nullptr;
  std::vector<engine::ParticleSystem*> _attractedEffectList;
  engine::GameObject* _rewardLock = nullptr;
  engine::GameObject* _lock = nullptr;

  static Panel_Play_Halloween25* Make(engine::GameObject* parent);

  void Init();
  void SetReward();
  void AttractedEffectShot(const TrickOrTraet25& data, engine::GameObject* target);
  void AddReward(const TrickOrTraet25& data);
  void FinishedEffect();
  void CheckOpen();
  void SearchGhost();
  void UnlockReward();
  void OnStop();

  bool SelectDelay() const { return _selectDelay; }
  const std::vector<TrickOrTraet25>& RewardList() const { return _rewardList; }

 private:
  std::vector<TrickOrTraet25> _rewardList;
  std::map<std::string, engine::ParticleSystem*> _attractedEffectDic;
  bool _selectDelay = false;
};
