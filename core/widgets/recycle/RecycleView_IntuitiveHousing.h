#pragma once
// The quick-housing popup's furniture list (its box view derives from it): its owner
// is the scene's "Popup_IntuitiveHousing"; a hidden cell is shown before it is filled.
#include <memory>
#include <vector>

#include "core/widgets/recycle/RecycleViewAdapter.h"

struct Json_Client_Furniture;

namespace Demo {

class RecycleView_IntuitiveHousing : public RecycleViewAdapter {
 public:
  std::vector<std::shared_ptr<Json_Client_Furniture>> BoxList;
  // The furniture the box view last moved the list to.
  std::shared_ptr<Json_Client_Furniture> TargetFurniture;

  engine::Component* OwnerPopup() const override { return _housingPopup.Get(); }
  engine::Component* HousingPopup() const { return OwnerPopup(); }
  virtual void GotoBox(std::shared_ptr<Json_Client_Furniture> _target) { (void)_target; }

 protected:
  const char* OwnerPopupName() const override { return "Popup_IntuitiveHousing"; }
  bool ActivatesOnFill() const override { return true; }
  void KeepOwnerPopup(engine::Component* popup) override { _housingPopup = popup; }

 private:
  engine::Handle<engine::Component> _housingPopup;
};

}  // namespace Demo
