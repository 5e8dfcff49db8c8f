#pragma once
// The broken starting house: its tap shows the locked enter button (also during a tutorial that
// admits TutorialKey::None by touch), it leaves in dust, and its break-down sequence turns the intact
// house into the ruin under a darkened screen, then resumes the paused conversation.
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "housing/house/House.h"

namespace engine::ui {
class Image;
}

class House_Broken : public House {
 public:
  static constexpr float kOverlayAlpha = 0.6f;
  static constexpr float kRuinFade = 1.5f;

  engine::Handle<engine::SpriteRenderer> _breakDownRenderer;
  engine::Handle<engine::SpriteRenderer> _renderer;
  engine::Handle<engine::ParticleSystem> _brokenDustParticle;

  template <class V>
  void Visit(V& v) {
    House::Visit(v);
    v("_breakDownRenderer", _breakDownRenderer);
    v("_renderer", _renderer);
    v("_brokenDustParticle", _brokenDustParticle);
  }

  void Selected() override;
  void Disable() override;
  void BreakeDown();
  void FastBreakDown();
  bool IsBreakingDown() const { return _sequence.IsRunning(); }

 private:
  engine::Routine BreakDownSequence();
  // A soft dust effect of that size on each cell of the 3 x 3 block at cell (0, 0).
  static void Dust(float size);

  engine::RoutineHandle _sequence;
  engine::Handle<engine::ui::Image> _focusGradation;
};
