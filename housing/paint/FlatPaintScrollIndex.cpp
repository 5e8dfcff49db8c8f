/*
 * Passes a row of the list on to the cell's Init. The list is searched for among the parents until
 * it is found, then kept.
 */
#include "housing/paint/FlatPaintScrollIndex.h"

#include "engine/core/GameObject.h"
#include "housing/paint/Box_FlatPaint.h"
#include "housing/paint/FlatPaintBoxView.h"
#include "state/records/Json_Client_Furniture.h"

void FlatPaintScrollIndex::ScrollCellIndex(int idx) {
  if (!_boxView)
    for (engine::GameObject* g = gameObject()->parent(); g; g = g->parent())
      if (auto* list = g->GetComponent<FlatPaintBoxView>()) {
        _boxView = list;
        break;
      }
  FlatPaintBoxView* view = _boxView.Get();
  Box_FlatPaint* box = _flatPaintBox.Get();
  // With three rows, 0 to 2 pass and 3 is ignored.
  if (!view || !box || idx < 0 || idx >= static_cast<int>(view->BoxList.size())) return;
  box->Init(view->BoxList[static_cast<size_t>(idx)]->CodeName);
}
