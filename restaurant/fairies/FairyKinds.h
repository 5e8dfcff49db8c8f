#pragma once
// The ten fairy kinds. They differ in hit points, timings, idle animation, wandering and hit
// reaction (every kind plays "Appear", its idle animation and "Exit"):
//
//   kind  hp  appear  idle            wanders  hit reaction                              exit
//   001   1   1.2 s   Idle            no       -                                         1.5 s
//   002   2   1.5 s   Idle            yes      stop, "Hit", 1 s, idle, wander            2 s
//   003   1   1.5 s   Idle            no       -                                         5 s
//   004   1   1.5 s   Idle            yes      -                                         3 s
//   005   2   1.5 s   Idle            yes      run away after 0.6 s                      3 s
//   006   2   1.5 s   Idle_01..03     yes      run away after 0.66 s                     2 s
//   007   1   1.5 s   Idle            no       -                                         1 s
//   008   2   1.0 s   Idle_01..03     yes      run away after 1 s                        1.5 s
//   009   1   1.5 s   Idle            no       -                                         1 s
//   010   2   1.0 s   Idle            no       dash to a free cell, "Hit_End", idle      1.33 s
//
// Running away: stop, "Hit_Jump", the wait, "Hit_Run" looping at speed 10 walking to a random
// free cell (the walk shows the walk animation), 0.5 s later speed 2 and wandering again. The
// dash of 010: "Hit_Jump", 0.667 s, "Hit_Run" looping at speed 10 to a random free cell without
// the walk animation; on arrival "Hit_End" once, then the idle loop. Wandering: a draw of one of
// the 17 character states; Idle stands still 5 s, any other walks to a random free cell and waits
// 5 s there. Fairy_002 also stops moving after every tap it does not ignore.
#include <string>

#include "restaurant/fairies/FairyController.h"

enum class FairyHit { None, Stagger, RunAway, Dash };

struct FairyKindTraits {
  int hp = 1;
  float appearSeconds = 1.5f;
  bool randomIdle = false;  // one of "Idle_01", "Idle_02", "Idle_03"; else "Idle"
  bool wanders = false;
  FairyHit hit = FairyHit::None;
  float hitSeconds = 0;  // the wait of the hit reaction before it moves on
  float exitSeconds = 1.0f;
};

class FairyKind : public FairyController {
 public:
  static constexpr float kRunSpeed = 10.0f;
  static constexpr float kWalkSpeed = 2.0f;
  static constexpr float kRunSeconds = 0.5f;
  static constexpr float kStaggerSeconds = 1.0f;

  template <class V>
  void Visit(V& v) {
    CharacterController::Visit(v);
  }

  const FairyKindTraits& Traits() const { return _traits; }
  void SetHP() override { _hp = _traits.hp; }
  void StartBehaviour() override;
  void Selected() override;
  // The idle animation of this appearance.
  const std::string& IdleAnimation() const { return _idle; }

 protected:
  explicit FairyKind(const FairyKindTraits& traits) : _traits(traits) {}
  engine::Routine SpawnAnimationRoutine() override;
  engine::Routine HitDelayRoutine() override;
  engine::Routine ExitAnimRoutine() override;

 private:
  engine::Routine Stagger();
  engine::Routine RunAway();
  engine::Routine Dash();
  void SetSpeed(float speed);
  FairyKindTraits _traits;
  std::string _idle = "Idle";
};

#define FAIRY_KIND(Name)                  \
  class Name final : public FairyKind {   \
   public:                                \
    Name();                               \
  };
FAIRY_KIND(Fairy_001)
FAIRY_KIND(Fairy_002)
FAIRY_KIND(Fairy_003)
FAIRY_KIND(Fairy_004)
FAIRY_KIND(Fairy_005)
FAIRY_KIND(Fairy_006)
FAIRY_KIND(Fairy_007)
FAIRY_KIND(Fairy_008)
FAIRY_KIND(Fairy_009)
FAIRY_KIND(Fairy_010)
#undef FAIRY_KIND

// Registers the ten kinds as components ("Fairy_001".."Fairy_010").
void RegisterFairyKinds();
