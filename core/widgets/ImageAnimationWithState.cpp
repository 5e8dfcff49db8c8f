/*
 * Runs a normal frame loop in FixedUpdate and one-shot state animations in a routine, both drawing
 * on the same image. isTrigger is the switch between them: ChangeState raises it, FixedUpdate
 * returns early while it is set, and it drops after the last state frame.
 */
#include "core/widgets/ImageAnimationWithState.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void ImageAnimationWithState::ShowSprite(const std::string& sprite) {
  if (engine::ui::Image* image = img.Get()) image->sprite = sprite;
}

void ImageAnimationWithState::Start() {
  // Until this lookup has run, ShowSprite has no image and does nothing.
  img = gameObject()->GetComponent<engine::ui::Image>();
  curNum = 0;
  if (!anims.empty()) ShowSprite(anims.front());
}

void ImageAnimationWithState::FixedUpdate() {
  if (isTrigger) return;
  changeTime += engine::Time::fixedDeltaTime();
  if (!(changeTime > delay)) return;
  changeTime = 0;
  ++curNum;
  if (curNum >= static_cast<int>(anims.size())) {
    curNum = 0;
    if (!isLoop && isHide) gameObject()->SetActive(false);
  }
  if (curNum < static_cast<int>(anims.size())) ShowSprite(anims[static_cast<std::size_t>(curNum)]);
}

void ImageAnimationWithState::SetTrigger(int id) {
  switch (id) {
    case 0: triggerAnim = state_1; break;
    case 1: triggerAnim = state_2; break;
    case 2: triggerAnim = state_3; break;
    case 3: triggerAnim = state_4; break;
    default: triggerAnim.clear(); break;
  }
  // For an unknown id the list is empty, so the routine waits for nothing and clears isTrigger
  // straight away.
  StartRoutine(ChangeState(triggerAnim));
}

// The frames are taken by value because the routine outlives the call, and a later SetTrigger
// replaces triggerAnim while this one may still be iterating.
engine::Routine ImageAnimationWithState::ChangeState(std::vector<std::string> frames) {
  curNum = 0;
  isTrigger = true;
  for (const std::string& sprite : frames) {
    ShowSprite(sprite);
    co_await engine::WaitSeconds{delay};
  }
  isTrigger = false;
}

void ImageAnimationWithState::Reset_Animation() {
  changeTime = 0;
  curNum = 0;
  isTrigger = false;
  if (!anims.empty()) ShowSprite(anims.front());
}
