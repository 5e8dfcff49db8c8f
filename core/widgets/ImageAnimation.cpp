/*
 * Steps through sprite names by adding up fixed-step time. Show ignores an index outside anims, so
 * an empty list leaves the image as it is.
 */
#include "core/widgets/ImageAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void ImageAnimation::Show(int frame) {
  if (!img) img = gameObject()->GetComponent<engine::ui::Image>();
  engine::ui::Image* image = img.Get();
  if (!image || frame < 0 || frame >= static_cast<int>(anims.size())) return;
  image->sprite = anims[static_cast<std::size_t>(frame)];
}

void ImageAnimation::Start() {
  curNum = 0;
  Show(0);
}

void ImageAnimation::FixedUpdate() {
  changeTime += engine::Time::fixedDeltaTime();
  if (!(changeTime > delay) || isStop) return;
  changeTime = 0;
  ++curNum;
  if (curNum >= static_cast<int>(anims.size())) {
    if (isLoop) {
      curNum = 0;
    } else {
      isStop = true;
      // Stepping back to the last index, 3 to 2 with three frames, lets the Show call below keep
      // the final frame.
      curNum = anims.empty() ? 0 : static_cast<int>(anims.size()) - 1;
      if (isHide) gameObject()->SetActive(false);
      SetEnabled(false);
    }
  }
  Show(curNum);
}

void ImageAnimation::Reset_Animation() {
  // The end of a run without looping disables the component, so it must be enabled again for
  // FixedUpdate to go on.
  SetEnabled(true);
  isStop = false;
  changeTime = 0;
  curNum = 0;
  Show(0);
}

void ImageAnimation::Stop_Animation() {
  isStop = true;
  changeTime = 0;
  curNum = 0;
  Show(0);
}
