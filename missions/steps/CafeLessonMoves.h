#pragma once
// Moves the late lessons share beyond the common blocks: the content announcement opened once no
// popup shows, and a wait of a few frames.
#include <functional>

namespace cafe_lesson_moves {

// After skipFrames frames (0: checking at once), waits until no popup is visible; then hides the tutorial notice, sets
// IsTutorialPopupable, opens "OpenContent" with announcement num and runs then() (closing the
// announcement calls NextTutorial).
void AnnounceContentOncePopupsClose(int num, int skipFrames, std::function<void()> then);

}  // namespace cafe_lesson_moves
