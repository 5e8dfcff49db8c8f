#pragma once
// The gift box every draw screen opens before it shows what was drawn. StartOpen(cb): after
// 0.2 s a dust puff and the box swells back to its laid-out scale (0.5 s), the skeleton plays
// "Open" for 2 s, then the box has opened (2.7 s in): the firecrackers go off, cb runs, and the
// exit follows (after 0.5 s more the box sinks and shrinks away). SkipAnimation stops the entrance
// and the exit, hides the box and runs a waiting cb at once; cb runs exactly once either way, so a
// skip during the exit only hides the box, and a later opened step finds cb gone. With no cb the
// box opens without firecrackers and without the exit.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
class SkeletonGraphic;
}  // namespace engine

class GachaBox : public engine::Component {
 public:
  static constexpr float kEnterDelay = 0.2f;
  static constexpr float kOpenSeconds = 2.0f;
  static constexpr float kExitDelay = 0.5f;

  engine::SkeletonGraphic* _spineAnimation = nullptr;
  engine::ParticleSystem* _dustEffect = nullptr;
  std::vector<engine::ParticleSystem*> _firecrackerEffects;
  std::function<void()> eOpend;

  void Awake() override;
  void OnDestroy() override;

  void StartOpen(std::function<void()> callback);
  void Open();
  void Opend();
  void SkipAnimation();

  // True from StartOpen until the callback has run.
  bool IsOpening() const { return static_cast<bool>(eOpend); }

 private:
  void KillAll();

  engine::Vector3 _layoutScale{1, 1, 1};
  engine::Vector2 _layoutPosition{};
  engine::tween::SequencePtr _enableBoxSeq;
  engine::tween::SequencePtr _disableBoxSeq;
  engine::tween::SequencePtr _openSeq;
};
