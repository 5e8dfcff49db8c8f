#pragma once
// A frame-by-frame sprite animation on the engine's fixed step: each frame of anims shows for delay
// seconds. Looping, it starts over after the last frame; otherwise it stops on the last frame,
// hides its object when isHide is set and switches itself off. Reset_Animation runs it again from
// frame 0 (showing the object again is its owner's business); Stop_Animation holds it on frame 0.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Graphic.h"

class ImageAnimation : public engine::Component {
 public:
  // The image on the same object when unset.
  engine::Handle<engine::ui::Image> img;
  std::vector<std::string> anims;
  float delay = 0.1f;
  bool isLoop = true;
  bool isHide = true;
  bool isStop = false;

  template <class V>
  void Visit(V& v) {
    v("img", img);
    v("anims", anims);
    v("delay", delay);
    v("isLoop", isLoop);
    v("isHide", isHide);
  }

  void Start() override;
  void FixedUpdate() override;

  void Reset_Animation();
  void Stop_Animation();

  int CurrentFrame() const { return curNum; }

 private:
  void Show(int frame);

  float changeTime = 0;
  int curNum = 0;
};
