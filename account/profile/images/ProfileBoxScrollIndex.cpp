/*
 * Binds a recycled cell to the row at the index its list hands over. Both cell kinds share one
 * template and differ in list type, box type and name prefix.
 */
#include "account/profile/images/ProfileBoxScrollIndex.h"

#include <string>

#include "account/profile/images/BoxView_ProfileFrame.h"
#include "account/profile/images/BoxView_ProfileImage.h"
#include "account/profile/images/Box_ProfileFrame.h"
#include "account/profile/images/Box_ProfileImage.h"
#include "engine/core/GameObject.h"

namespace {

template <class View, class Box>
void Fill(engine::Component& self, engine::Handle<View>& view, engine::Handle<Box>& box, const char* name, int idx) {
  // The climb starts at the parent and its result is kept; if no list is found yet, the next call
  // searches again.
  if (!view)
    for (engine::GameObject* g = self.gameObject()->parent(); g; g = g->parent())
      if (View* v = g->GetComponent<View>()) {
        view = engine::Handle<View>(v);
        break;
      }
  if (!box) box = engine::Handle<Box>(self.gameObject()->template GetComponent<Box>());
  View* list = view.Get();
  Box* cell = box.Get();
  // An index outside BoxList leaves the cell with its earlier name and row. With 12 rows, 11 is
  // the last one accepted and gives "Box_ProfileImage_11".
  if (!list || !cell || idx < 0 || idx >= static_cast<int>(list->BoxList.size())) return;
  self.gameObject()->SetName(std::string(name) + std::to_string(idx));
  cell->Init(list->BoxList[static_cast<std::size_t>(idx)]);
}

}  // namespace

void ProfileImageBoxScrollIndex::ScrollCellIndex(int idx) { Fill(*this, _boxView, _itemBox, "Box_ProfileImage_", idx); }

void ProfileFrameBoxScrollIndex::ScrollCellIndex(int idx) { Fill(*this, _boxView, _itemBox, "Box_ProfileFrame_", idx); }
