#pragma once
// The campfire popup's furniture list (its box view derives from it): its owner is
// the scene's "Popup_Campfire"; a hidden cell is shown before it is filled.
#include <memory>
#include <vector>

#include "core/widgets/recycle/RecycleViewAdapter.h"

struct Json_Client_Furniture;

namespace Demo {

class RecycleView_Campfire : public RecycleViewAdapter {
 public:
  std::vector<std::shared_ptr<Json_Client_Furniture>> BoxList;
  // The furniture the box view last moved the list to.
  std::shared_ptr<Json_Client_Furniture> TargetFurniture;

  engine::Component* OwnerPopup() const override { return _campfirePopup.Get(); }
  engine::Component* CampfirePopup() const { return OwnerPopup(); }
  virtual void GotoBox(std::shared_ptr<Json_Client_Furniture> _target) { (void)_target; }

 protected:
  const char* OwnerPopupName() const override { return "Popup_Campfire"; }
  bool ActivatesOnFill() const override { return true; }
  void KeepOwnerPopup(engine::Component* popup) override { _campfirePopup = popup; }

 private:
  engine::Handle<engine::Component> _campfirePopup;
};

}  // namespace Demo
