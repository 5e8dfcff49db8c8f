#pragma once
// A full-moon day box: the reward amount, the stamp on claimed days, and the claim: a tap on the
// day to claim plays the stamp (in, seal, punch, out) and then pays. _isAnim holds the box from
// the first tap on: a second tap, or a tap after a refused or grant-less claim, does nothing
// until the popup is made again. Diamonds go through the server as "Event_Fullmoon25" (sub id the
// day); a paid day sends the analytics event "Fullmoon25_dayNN".
#include <string>
#include <string_view>

#include "core/rewards/RewardKind.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "events/attend/Box_EventAttend.h"

namespace engine {
class ParticleSystem;
}

class Box_EventAttend_Normal_Fullmoon25 : public Box_EventAttend {
 public:
  static constexpr const char* kDiamondType = "Event_Fullmoon25";

  engine::ui::Text* _valueTMP = nullptr;
  engine::ParticleSystem* _clearEffect = nullptr;
  engine::GameObject* _clearStamp = nullptr;

  void UpdateText() override;
  void UpdateBoxImage() override;
  void UpdateReward() override;
  void OnReward() override;
  void EarnComplete() override;
  virtual void SetRewardIconSize(std::string_view type);
  void CompleteAnim();
  void StampSeal();
  void GetReward();

  bool IsAnim() const { return _isAnim; }
  // A new opening of the popup takes taps again.
  void ResetAnim() { _isAnim = false; }

 protected:
  // The icon scale of a reward kind; negative keeps the base's scale.
  virtual float IconScale(RewardKind kind) const;

  bool _isAnim = false;
};

class Box_EventAttend_Special_Fullmoon25 : public Box_EventAttend_Normal_Fullmoon25 {
 protected:
  float IconScale(RewardKind kind) const override;
};

// A box object under parent; special: the seventh day's box.
Box_EventAttend_Normal_Fullmoon25* MakeFullmoonBox(engine::GameObject* parent, std::string name, bool special);
