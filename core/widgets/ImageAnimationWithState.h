#pragma once
// A frame-by-frame sprite animation (as ImageAnimation) with four one-shot state animations:
// SetTrigger(0..3) plays state_1..state_4 once, delay seconds a frame, while the normal animation
// waits; then the normal animation goes on from its first frame. Another id plays nothing and the
// normal animation goes on at once from its first frame. A trigger during a running one does not
// stop it. Past its last frame the normal animation always starts over; without isLoop and with
// isHide its object is hidden there, and the component stays on.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"

class ImageAnimationWithState : public engine::Component {
 public:
  std::vector<std::string> anims;
  float delay = 0.1f;
  bool isLoop = true;
  bool isHide = true;
  std::vector<std::string> state_1;
  std::vector<std::string> state_2;
  std::vector<std::string> state_3;
  std::vector<std::string> state_4;

  template <class V>
  void Visit(V& v) {
    v("anims", anims);
    v("delay", delay);
    v("isLoop", isLoop);
    v("isHide", isHide);
    v("state_1", state_1);
    v("state_2", state_2);
    v("state_3", state_3);
    v("state_4", state_4);
  }

  void Start() override;
  void FixedUpdate() override;

  void SetTrigger(int id);
  void Reset_Animation();

  bool IsTrigger() const { return isTrigger; }
  int CurrentFrame() const { return curNum; }

 private:
  engine::Routine ChangeState(std::vector<std::string> frames);
  void ShowSprite(const std::string& sprite);

  engine::Handle<engine::ui::Image> img;
  std::vector<std::string> triggerAnim;
  float changeTime = 0;
  int curNum = 0;
  bool isTrigger = false;
};
