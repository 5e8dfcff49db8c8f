/*
 * Waits until no popup is visible, then clears the tutorial notice and opens the content popup,
 * either at once or after some frames.
 */
#include "missions/steps/CafeLessonMoves.h"

#include <utility>

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "missions/TutorialManager.h"
#include "missions/attendance/Popup_OpenContent.h"
#include "missions/steps/TutorialBlocks.h"

namespace cafe_lesson_moves {

void AnnounceContentOncePopupsClose(int num, int skipFrames, std::function<void()> then) {
  auto announce = [num, then = std::move(then)] {
    TutorialManager& tutorial = Managers::Tutorial();
    tutorial.HideNotice();
    // Set before the popup is requested, so the flag already holds when it opens.
    tutorial.IsTutorialPopupable = true;
    Managers::UI().ShowPopupThen<Popup_OpenContent>("OpenContent",
                                                    [num](Popup_OpenContent& content) { content.Init(num); });
    // Runs right after the popup is requested, not when it closes.
    if (then) then();
  };
  if (skipFrames <= 0) {
    // The first check is now.
    if (Managers::UI().AnyPopupVisible()) tutorial_blocks::WaitForPopups(std::move(announce));
    else announce();
    return;
  }
  // The lambda is mutable so that the captured callback can be moved out; a const capture would be
  // copied.
  DeferredCallHelper::SkipFrame([announce = std::move(announce)]() mutable { tutorial_blocks::WaitForPopups(std::move(announce)); },
                                skipFrames);
}

}  // namespace cafe_lesson_moves
