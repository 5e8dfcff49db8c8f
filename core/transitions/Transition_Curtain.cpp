/*
 * Plays the curtains by writing animation state into two tracks, while the sequences keep time
 * with plain intervals. The curtain scale and track speed are set once, when the sequences are
 * built.
 */
#include "core/transitions/Transition_Curtain.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

void Transition_Curtain::PlayBoth(const char* animation, bool loop) {
  for (auto& t : _tracks) {
    t.animation = animation;
    t.loop = loop;
    // Counts each start, so playing the same animation again still changes the track.
    ++t.plays;
  }
}

void Transition_Curtain::BuildSequences() {
  // Scaled to the canvas: the first curtain to its width, the second mirrored.
  float canvasWidth = static_cast<float>(engine::Screen::width());
  // Converts screen pixels to canvas units: 2560 pixels at a scale factor of 2 are 1280 units,
  // which gives a curtain scale of 1280 / 1920, about 0.67.
  if (const engine::ui::Canvas* c = engine::ui::CanvasOf(*gameObject()))
    if (c->scaleFactor > 0) canvasWidth /= c->scaleFactor;
  const float scale = canvasWidth / kDesignWidth;
  for (std::size_t i = 0; i < _curtains.size() && i < 2; ++i) {
    if (engine::GameObject* curtain = _curtains[i].Get()) {
      engine::Vector3 s = curtain->transform().localScale();
      s.x = i == 0 ? scale : -scale;
      curtain->transform().SetLocalScale(s);
    }
  }
  for (auto& t : _tracks) t.timeScale = _animSpeed;

  _closing = NewSequence();
  _closing->AppendCallback([this] { PlayBoth("Close", false); });
  // This wait does not follow _animSpeed, so check it when the speed changes.
  _closing->AppendInterval(kCloseWaitSeconds);
  _closing->AppendCallback([this] {
    PlayBoth("Idle", true);
    MidPoint();
  });
  _closing->AppendInterval(kHoldSeconds);
  _closing->AppendCallback([this] { EndOfClosing(); });

  _opening = NewSequence();
  _opening->AppendCallback([this] { PlayBoth("Open", false); });
  _opening->AppendInterval(kOpenWaitSeconds);
  _opening->AppendCallback([this] { Disable(); });
}
