#pragma once
// A catchable fairy, the common base of the kinds Fairy_001..Fairy_010. Pooled: free while its
// object is inactive. Enable registers it in FairyManager's list, sets its hit points and plays
// the kind's appearing (taps ignored meanwhile). A tap takes a hit point; with points left the
// kind's hit reaction runs (taps ignored until it ends), else the fairy is caught: the friend
// encyclopedia counts it, FairyManager pays the catch, and it leaves through its exit animation,
// counted out of the town at once.
#include <cstdint>
#include <memory>
#include <string>

#include "core/IPoolable.h"
#include "engine/routine/Routine.h"
#include "world/characters/CharacterController.h"
#include "world/touch/ITouchable.h"

struct Json_Client_Fairy;

class FairyController : public CharacterController, public ITouchable, public IPoolable {
 public:
  void Register() override;
  void Deregister() override;
  void Selected() override;
  void Deselected() override {}
  void Subscribe() override;
  int32_t GetLayer() override { return CharacterController::GetLayer(); }
  float GetYPos() override;
  void Enable() override;
  void Disable() override;
  bool IsPoolable() const override;

  virtual void AddToEncyc();
  virtual void SetHP() { _hp = 1; }
  void PlaySpawnAnimation();

  int HP() const { return _hp; }
  bool IsHit() const { return _isHit; }
  // The kind's name: the object's name without "(Clone)", trimmed.
  std::string CodeName() const;
  const std::shared_ptr<Json_Client_Fairy>& Data() const { return _data; }

 protected:
  virtual engine::Routine SpawnAnimationRoutine() = 0;
  virtual engine::Routine HitDelayRoutine() = 0;
  virtual engine::Routine ExitAnimRoutine() = 0;
  // Plays an animation of the fairy's skeleton.
  void PlayAnim(const std::string& name, bool loop);

  int _hp = 0;
  bool _isHit = false;
  std::shared_ptr<Json_Client_Fairy> _data;
};
