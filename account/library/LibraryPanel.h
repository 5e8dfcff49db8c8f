#pragma once
// The base of the library's tab panels: a panel builds its lists on its first Init of a popup
// instance (_isInit); Enable and Disable show and hide its object.
//
// The encyclopedia panels share a normal view (one box per entry) and a detail view whose boxes
// are pooled: GetDetailBox hands out the first pooled box not in use, or makes a new one, so a
// list shown again reuses the boxes in pool order and the visible order is the list order.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Popup_Library;

class LibraryPanel : public engine::Component {
 public:
  bool _isInit = false;

  virtual void Init() {}
  virtual void Enable();
  virtual void Disable();

  // The library popup the panel belongs to (null once it is gone).
  Popup_Library* Library() const;

 protected:
  // The first box of pool whose IsActivated is false, else a new one from make, appended.
  template <class Box>
  static Box* TakeDetailBox(std::vector<engine::Handle<Box>>& pool, const std::function<Box*()>& make) {
    for (auto& h : pool)
      if (Box* b = h.Get(); b && !b->IsActivated) return b;
    Box* made = make();
    pool.emplace_back(made);
    return made;
  }
  template <class Box>
  static void DisableAll(std::vector<engine::Handle<Box>>& pool) {
    for (auto& h : pool)
      if (Box* b = h.Get()) b->Disable();
  }
  // ShowDetailView's back action: eHided of the library popup becomes back.
  void SetBackAction(std::function<void()> back) const;
};
