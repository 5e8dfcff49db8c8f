#pragma once
// The chooser's image list (static Type 0): player rows in record order. SetCategory fills BoxList,
// tells the view the count and switches it on; two frames later the view refills its cells from
// the first row.
#include <memory>
#include <vector>

#include "core/widgets/recycle/RecycleView_ProfileImage.h"
#include "engine/routine/Routine.h"

namespace profile_lists {
// The player rows whose static row has the type, in record order.
std::vector<std::shared_ptr<Json_Client_ProfileImage>> RowsOfType(int type);
// Fills the list with the rows and switches its view on; two frames later the view refills.
void Show(Demo::RecycleView_ProfileList& list, int type);
}  // namespace profile_lists

class BoxView_ProfileImage : public Demo::RecycleView_ProfileImage {
 public:
  void SetCategory() { profile_lists::Show(*this, 0); }
  void Enable();
};
