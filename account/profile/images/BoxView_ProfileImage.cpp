/*
 * Fills the chooser's two recycling lists, which differ in the static type they filter by and
 * share one path through Show. The matching player rows go into the list, their count goes to the
 * scroll view, and a routine draws them a little later.
 */
#include "account/profile/images/BoxView_ProfileImage.h"

#include "account/profile/images/BoxView_ProfileFrame.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/ui/RecycleScrollView.h"
#include "state/records/Json_Client_ProfileImage.h"

namespace profile_lists {

// Null records are dropped here, so callers use the returned rows unchecked; the rows are shared
// with the player data, not copied.
std::vector<std::shared_ptr<Json_Client_ProfileImage>> RowsOfType(int type) {
  std::vector<std::shared_ptr<Json_Client_ProfileImage>> rows;
  for (const auto& record : Managers::Data().Client_ProfileImageList)
    if (record && DataFinder::General().FindModelProfileImageBy(record->Index).Type == type) rows.push_back(record);
  return rows;
}

namespace {
engine::Routine RefillLater(engine::Handle<engine::ui::RecycleScrollView> view) {
  co_await engine::WaitFrames{2};
  // The view may be gone after the wait, so it travels as a handle and is looked up again.
  if (engine::ui::RecycleScrollView* v = view.Get()) v->RefillCells(0);
}
}  // namespace

void Show(Demo::RecycleView_ProfileList& list, int type) {
  list.BoxList = RowsOfType(type);
  engine::ui::RecycleScrollView* view = list.View();
  if (!view) return;
  view->SetTotalCount(static_cast<int>(list.BoxList.size()));
  view->SetEnabled(true);
  list.StartRoutine(RefillLater(engine::Handle<engine::ui::RecycleScrollView>(view)));
}

}  // namespace profile_lists

void BoxView_ProfileImage::Enable() {
  if (engine::ui::RecycleScrollView* view = View()) view->SetEnabled(true);
  SetEnabled(true);
}

void BoxView_ProfileFrame::Enable() {
  if (engine::ui::RecycleScrollView* view = View()) view->SetEnabled(true);
  SetEnabled(true);
}
